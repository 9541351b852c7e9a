// content_check new-map N [--ground CODE]
//     A new map N in the current folder: its ground file of one ground code
//     and its decoration file without decorations; never replaces a file.

#include "command_line.h"
#include "new_map.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"

namespace content_check {

namespace {

int new_map_run(const TInvocation& invocation) {
    if (invocation.words.size() != 1) return invocation.usage_error({"нужен номер карты", "a map number is needed"});
    const std::optional<std::string> ground = invocation.option("--ground");
    const auto code = ground ? runtime::try_str_to_int(*ground) : std::optional<std::int32_t>(0);
    if (!code)
        return invocation.usage_error({"--ground " + *ground + ": код почвы — целое число",
                                       "--ground " + *ground + ": a ground code is an integer"});
    // The map number as the programs' files hold it: 8-bit.
    const std::string number = runtime::utf8_to_ansi(invocation.words[0]);
    try {
        return invocation.done(new_map(number, *code));
    } catch (const ENewMapRefused& refused) {
        return invocation.fail(kFailed, refused.message());
    } catch (const runtime::Exception& failure) {
        return invocation.fail(kFailed, {failure.what(), failure.what()});
    }
}

}  // namespace

TCommand new_map_command() {
    return {"new-map", {"new-map N [--ground КОД]", "new-map N [--ground CODE]"}, {{"--ground", true}}, new_map_run};
}

}  // namespace content_check
