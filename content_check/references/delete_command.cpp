// content_check delete KIND N [--clear-references] [--dry-run]
//     Record N removed and every reference above it moved down by one;
//     refused while anything else names N, unless --clear-references sets
//     those references to what names nothing.

#include "edit_command.h"

namespace content_check {

namespace {

using namespace references;

int delete_run(const TInvocation& invocation) {
    if (invocation.words.size() != 2)
        return invocation.usage_error({"нужны вид и номер", "a kind and a number are needed"});
    TText problem;
    const auto record = record_words(invocation.words, problem);
    if (!record) return invocation.usage_error(problem);
    const bool clear = invocation.has("--clear-references");
    return run_edit(invocation, [&] { return plan_delete(record->target, record->number, clear); });
}

}  // namespace

TCommand delete_command() {
    return {"delete",
            {"delete ВИД N [--clear-references] [--dry-run]", "delete KIND N [--clear-references] [--dry-run]"},
            {{"--clear-references", false}, {"--dry-run", false}},
            delete_run};
}

}  // namespace content_check
