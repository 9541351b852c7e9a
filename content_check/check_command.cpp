// content_check [check] [FOLDER] [--staged] [--lang ru|en] [--format text|json]
//     Checks the content files of FOLDER (the current folder by default),
//     or with --staged the files of FOLDER as git's index holds them
//     (git/staged_check.h): exit status 0 when clean, 1 when errors were
//     found, 2 when the folder could not be read or the command line is
//     wrong. Writes no file.

#include "check_content.h"
#include "command_line.h"
#include "git/staged_check.h"
#include "runtime/exceptions.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace content_check {

namespace {

int check(const TInvocation& invocation) {
    if (invocation.has("--staged")) return check_staged(invocation);
    if (invocation.words.size() > 1)
        return invocation.usage_error({"проверяется одна папка", "one folder is checked"});
    if (invocation.words.size() == 1 && ::chdir(invocation.words[0].c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        return invocation.fail(kCannotRun, {invocation.words[0] + ": папка не открывается: " + reason,
                                            invocation.words[0] + ": the folder cannot be opened: " + reason});
    }
    try {
        const TReport report = check_content();
        write_report(std::cout, report, invocation.format, invocation.language, invocation.program);
        return report.errors() == 0 ? kClean : kFailed;
    } catch (const runtime::Exception& failure) {
        return invocation.fail(kCannotRun, {std::string("папка не читается: ") + failure.what(),
                                            std::string("the folder cannot be read: ") + failure.what()});
    }
}

}  // namespace

TCommand check_command() {
    return {"check",
            {"[check] [ПАПКА] [--staged] [--lang ru|en] [--format text|json]",
             "[check] [FOLDER] [--staged] [--lang ru|en] [--format text|json]"},
            {{"--staged", false}},
            check};
}

}  // namespace content_check
