// content_check refs KIND N [--layer ground|decor]
//     Every place of the current folder that names record N of a kind, a
//     map or a tile: FILE:LINE:FIELD, the record that refers, the field's
//     label. Writes nothing.

#include "edit_command.h"
#include "runtime/exceptions.h"

#include <iostream>

namespace content_check {

namespace {

using namespace references;

int refs_run(const TInvocation& invocation) {
    if (invocation.words.size() != 2)
        return invocation.usage_error({"нужны вид и номер", "a kind and a number are needed"});
    TText problem;
    const auto record = record_words(invocation.words, problem);
    if (!record) return invocation.usage_error(problem);
    const auto layer = layer_word(invocation.option("--layer"), problem);
    if (!layer) return invocation.usage_error(problem);
    if (invocation.has("--layer") && record->target != content::fields::Target::Tile)
        return invocation.usage_error({"--layer — только для tile", "--layer goes with tile only"});
    try {
        return print_reference_list(speech_of(invocation), list_references(record->target, record->number, *layer), std::cout,
                                    std::cerr);
    } catch (const runtime::Exception& failure) {
        return invocation.fail(kCannotRun, {std::string("папка не читается: ") + failure.what(),
                                            std::string("the folder cannot be read: ") + failure.what()});
    }
}

}  // namespace

TCommand refs_command() {
    return {"refs", {"refs ВИД N [--layer ground|decor]", "refs KIND N [--layer ground|decor]"}, {{"--layer", true}},
            refs_run};
}

}  // namespace content_check
