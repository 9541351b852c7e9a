// content_check replace-tile FROM TO [--map N] [--layer ground|decor] [--dry-run]
//     The code FROM replaced by TO in every cell of a layer (decorations by
//     default), on map N or on every map of the current folder.

#include "edit_command.h"
#include "runtime/code_page.h"

namespace content_check {

namespace {

using namespace references;

int replace_tile_run(const TInvocation& invocation) {
    if (invocation.words.size() != 2)
        return invocation.usage_error({"нужны два кода: что и на что", "two codes are needed: which, and by what"});
    TText problem;
    const auto from = number_word(invocation.words[0], problem);
    if (!from) return invocation.usage_error(problem);
    const auto to = number_word(invocation.words[1], problem);
    if (!to) return invocation.usage_error(problem);
    const auto layer = layer_word(invocation.option("--layer"), problem);
    if (!layer) return invocation.usage_error(problem);
    // The map number as the programs' file names hold it: 8-bit.
    std::optional<std::string> map;
    if (const auto number = invocation.option("--map")) map = runtime::utf8_to_ansi(*number);
    return run_edit(invocation, [&] { return plan_replace_code(*layer, *from, *to, map); });
}

}  // namespace

TCommand replace_tile_command() {
    return {"replace-tile",
            {"replace-tile С НА [--map N] [--layer ground|decor] [--dry-run]",
             "replace-tile FROM TO [--map N] [--layer ground|decor] [--dry-run]"},
            {{"--map", true}, {"--layer", true}, {"--dry-run", false}},
            replace_tile_run};
}

}  // namespace content_check
