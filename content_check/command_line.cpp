/*
 * Turns the program's arguments into a TInvocation and runs the command they name. The command is
 * found first, because the remaining words are then parsed against that command's own options.
 * Help comes before a parse problem, and a problem before the run. The methods of TInvocation let
 * a command report its outcome in the chosen language and format and give back the exit status to
 * return.
 */
#include "command_line.h"

#include "runtime/code_page.h"

#include <iostream>
#include <string_view>

namespace content_check {

namespace {

// Takes what follows the last slash, so "./build/tool" gives "tool". A null or empty start name
// falls back to a fixed one.
std::string program_name(const char* started_as) {
    const std::string_view path = started_as && *started_as ? started_as : "content_check";
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string usage_text(const std::string& program, Language language) {
    // "Usage: " and "Вызов: " are seven characters each.
    std::string text = language == Language::English ? "Usage: " : "Вызов: ";
    // Aligns the later lines under the first, which alone carries the heading.
    const std::string indent(7, ' ');
    bool first = true;
    for (const TCommand& command : commands()) {
        text += (first ? "" : indent) + program + " " + in_language(command.usage, language) + "\n";
        first = false;
    }
    text += indent + program + " --help\n";
    return text;
}

// The pointer leads into the list of commands() and is kept in the invocation, so that list must
// outlive the run.
const TCommand* command_named(std::string_view word) {
    for (const TCommand& command : commands())
        if (command.name == word) return &command;
    return nullptr;
}

// The global options, and the command's own; a wrong one gives its problem.
std::optional<TText> parse(const std::vector<std::string>& args, TInvocation& invocation, bool& help) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Takes the next word and moves i onto it, so the loop does not read the value again as an
        // option. At the last word the result is empty.
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (word == "--help" || word == "-h") {
            // Parsing goes on, so a later --lang still sets the language of the usage text.
            help = true;
        } else if (word == "--lang") {
            // An empty optional equals neither name, so a missing value gets the same message as a
            // wrong one.
            const auto v = value();
            if (v == "en") invocation.language = Language::English;
            else if (v == "ru") invocation.language = Language::Russian;
            else return TText{"--lang: ru или en", "--lang: ru or en"};
        } else if (word == "--format") {
            const auto v = value();
            if (v == "json") invocation.format = OutputFormat::Json;
            else if (v == "text") invocation.format = OutputFormat::Text;
            else return TText{"--format: text или json", "--format: text or json"};
        } else if (word.starts_with("--")) {
            const TOption* known = nullptr;
            for (const TOption& option : invocation.command->options)
                if (option.name == word) known = &option;
            if (!known) return TText{"неизвестный ключ " + word, "unknown option " + word};
            std::string given;
            if (known->takes_value) {
                const auto v = value();
                if (!v) return TText{word + ": нужно значение", word + ": a value is needed"};
                given = *v;
            }
            // A repeated option keeps its last value, and one that takes no value is stored with
            // an empty string.
            invocation.options[word] = given;
        } else {
            invocation.words.push_back(word);
        }
    }
    return std::nullopt;
}

void print_json_error(const std::string& message) {
    std::cout << "{\"error\":" << json_string(message) << "}\n";
}

}  // namespace

// An empty result means the option was not given, which differs from an empty string.
std::optional<std::string> TInvocation::option(const std::string& name) const {
    const auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    return found->second;
}

// Json errors go to standard output as an object, text errors to standard error. The status comes
// back unchanged, so a caller can return the call itself.
int TInvocation::fail(int status, const TText& message) const {
    if (format == OutputFormat::Json) print_json_error(say(message));
    else std::cerr << program << ": " << say(message) << '\n';
    return status;
}

int TInvocation::usage_error(const TText& problem) const {
    fail(kCannotRun, problem);
    // The usage text is left out for Json, whose output must stay one object.
    if (format == OutputFormat::Text) std::cerr << usage_text(program, language);
    return kCannotRun;
}

// Text format prints nothing here. File names are converted from the ANSI code page, as the output
// is UTF-8.
int TInvocation::done(const std::vector<std::string>& written_files) const {
    if (format != OutputFormat::Json) return kClean;
    std::cout << "{\"written\":[";
    const char* separator = "";
    for (const std::string& file : written_files) {
        std::cout << separator << json_string(runtime::ansi_to_utf8(file));
        separator = ",";
    }
    std::cout << "]}\n";
    return kClean;
}

int run_command_line(int argc, char** argv) {
    TInvocation invocation;
    invocation.program = program_name(argc > 0 ? argv[0] : nullptr);
    invocation.argc = argc;
    invocation.argv = argv;
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);

    // The command is named by the first word that is no option, nor the
    // value of --lang or --format; none names the first command.
    invocation.command = &commands().front();
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Steps over the value too, so that in "--lang en check" the word "en" is not tried as a
        // command.
        if (args[i] == "--lang" || args[i] == "--format") {
            ++i;
            continue;
        }
        if (args[i].starts_with("-")) continue;
        if (const TCommand* named = command_named(args[i])) {
            invocation.command = named;
            // Removed so that parse() does not hand the command its own name as a word.
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Only the first plain word is tried; if it names no command, it stays as an argument of
        // the first command.
        break;
    }

    bool help = false;
    const std::optional<TText> problem = parse(args, invocation, help);
    // Help wins over a problem found after it, but parse() stops at a problem that comes earlier,
    // so "--bogus --help" reports the option.
    if (help) {
        std::cout << usage_text(invocation.program, invocation.language);
        return kClean;
    }
    if (problem) return invocation.usage_error(*problem);
    return invocation.command->run(invocation);
}

}  // namespace content_check
