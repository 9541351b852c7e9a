#pragma once
// The checker's command line: a table of commands (commands.cpp), each in a
// file of its own, and what they share: the options every command takes
// (--lang, --format, --help), the name the program was started as, and how a
// command answers a failure in text or in JSON.
//
//     content_check [check] [FOLDER] [--lang ru|en] [--format text|json]
//     content_check COMMAND WORDS... [its options]
//
// A command is a row of commands(): its word, its usage line in both
// languages, its own options, and the function that runs it with what the
// command line gave.

#include "report.h"
#include "report_output.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace content_check {

// Exit statuses.
inline constexpr int kClean = 0;      // done; a check found no error
inline constexpr int kFailed = 1;     // a check found errors, or the command could not do its work
inline constexpr int kCannotRun = 2;  // a wrong command line, or a folder that cannot be read

struct TOption {
    std::string name;  // "--ground"
    bool takes_value = false;
};

class TInvocation;

struct TCommand {
    std::string name;  // the word that names it
    TText usage;       // its words and options, as the usage shows them after the program's name
    std::vector<TOption> options;
    std::function<int(const TInvocation&)> run;
};

// Every command, in the order the usage lists them; the first is the one
// that runs when the command line names none.
const std::vector<TCommand>& commands();

// What the command line gave a command.
class TInvocation {
public:
    std::string program;  // the name the program was started as: "rpg-content-check"
    Language language = Language::Russian;
    OutputFormat format = OutputFormat::Text;
    const TCommand* command = nullptr;
    std::vector<std::string> words;                  // after the command's own word
    std::map<std::string, std::string> options;      // the command's options given; a flag holds ""
    int argc = 0;
    char** argv = nullptr;

    bool has(const std::string& option) const { return options.count(option) != 0; }
    std::optional<std::string> option(const std::string& name) const;
    const std::string& say(const TText& text) const { return in_language(text, language); }

    // A failure of the command: "PROGRAM: message" on standard error, or
    // {"error": message} on standard output with --format json. Returns
    // the status.
    int fail(int status, const TText& message) const;
    // A command line the command cannot run: the failure and its usage.
    int usage_error(const TText& problem) const;
    // Success without a report: nothing in text, {"written": [files]} in JSON.
    int done(const std::vector<std::string>& written_files) const;
};

// Runs the command line; returns the exit status.
int run_command_line(int argc, char** argv);

}  // namespace content_check
