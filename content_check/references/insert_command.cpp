// content_check insert KIND AT [COUNT] [--dry-run]
//     COUNT empty records (1 by default) before record AT, every reference
//     to AT and above moved by COUNT, in every file of the current folder.

#include "edit_command.h"

namespace content_check {

namespace {

using namespace references;

int insert_run(const TInvocation& invocation) {
    const auto& words = invocation.words;
    if (words.size() < 2 || words.size() > 3)
        return invocation.usage_error({"нужны вид, номер и, если нужно, сколько", "a kind, a number and maybe a count are needed"});
    TText problem;
    const auto record = record_words(words, problem);
    if (!record) return invocation.usage_error(problem);
    const auto count = words.size() == 3 ? number_word(words[2], problem) : std::optional<std::int32_t>(1);
    if (!count) return invocation.usage_error(problem);
    if (*count < 1) return invocation.usage_error({"сколько — от 1", "the count is 1 or more"});
    return run_edit(invocation, [&] { return plan_insert(record->target, record->number, *count); });
}

}  // namespace

TCommand insert_command() {
    return {"insert",
            {"insert ВИД ПЕРЕД [СКОЛЬКО] [--dry-run]", "insert KIND AT [COUNT] [--dry-run]"},
            {{"--dry-run", false}},
            insert_run};
}

}  // namespace content_check
