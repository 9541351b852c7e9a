// content_check [FOLDER] [--lang ru|en] [--format text|json]
//     Checks the content files of FOLDER (the current folder by default):
//     exit status 0 when clean, 1 when errors were found, 2 when the folder
//     could not be read or the command line is wrong. Writes no file.
// content_check new-map N [--ground CODE]
//     A new map N in the current folder; never replaces a file.
// content_check map-png N OUT.png [--spawns]
//     Map N of the current folder as the map view shows it, as a PNG file.

#include "check_content.h"
#include "map_picture.h"
#include "new_map.h"
#include "report_output.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using content_check::Language;
using content_check::OutputFormat;

constexpr int kClean = 0;
constexpr int kFailed = 1;
constexpr int kCannotRun = 2;

struct TOptions {
    Language language = Language::Russian;
    OutputFormat format = OutputFormat::Text;
    bool spawns = false;
    std::optional<std::string> ground;
    std::vector<std::string> words;  // everything that is not an option
};

const char* say(Language language, const char* ru, const char* en) { return language == Language::English ? en : ru; }

int usage(Language language, const std::string& problem) {
    std::cerr << "content_check: " << problem << '\n'
              << say(language,
                     "Вызов: content_check [ПАПКА] [--lang ru|en] [--format text|json]\n"
                     "       content_check new-map N [--ground КОД]\n"
                     "       content_check map-png N ФАЙЛ.png [--spawns]\n",
                     "Usage: content_check [FOLDER] [--lang ru|en] [--format text|json]\n"
                     "       content_check new-map N [--ground CODE]\n"
                     "       content_check map-png N OUT.png [--spawns]\n");
    return kCannotRun;
}

// Parses the options; a wrong one gives its problem.
std::optional<std::string> parse_options(int argc, char** argv, TOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (word == "--lang") {
            const auto v = value();
            if (v == "en") options.language = Language::English;
            else if (v == "ru") options.language = Language::Russian;
            else return "--lang: ru | en";
        } else if (word == "--format") {
            const auto v = value();
            if (v == "json") options.format = OutputFormat::Json;
            else if (v == "text") options.format = OutputFormat::Text;
            else return "--format: text | json";
        } else if (word == "--ground") {
            options.ground = value();
            if (!options.ground) return "--ground CODE";
        } else if (word == "--spawns") {
            options.spawns = true;
        } else if (word.starts_with("--")) {
            return "? " + word;
        } else {
            options.words.push_back(word);
        }
    }
    return std::nullopt;
}

int check(const TOptions& options) {
    if (options.words.size() > 1) return usage(options.language, say(options.language, "одна папка", "one folder"));
    if (options.words.size() == 1 && ::chdir(options.words[0].c_str()) != 0) {
        std::cerr << "content_check: " << options.words[0] << ": " << std::strerror(errno) << '\n';
        return kCannotRun;
    }
    try {
        const content_check::TReport report = content_check::check_content();
        content_check::write_report(std::cout, report, options.format, options.language);
        return report.errors() == 0 ? kClean : kFailed;
    } catch (const runtime::Exception& failure) {
        std::cerr << "content_check: " << say(options.language, "папка не читается: ", "the folder cannot be read: ")
                  << failure.what() << '\n';
        return kCannotRun;
    }
}

// The map number as the programs' files hold it: 8-bit.
std::string map_number_of(const std::string& typed) { return runtime::utf8_to_ansi(typed); }

int new_map_command(const TOptions& options) {
    if (options.words.size() != 2) return usage(options.language, "new-map N");
    const auto code = options.ground ? runtime::try_str_to_int(*options.ground) : std::optional<std::int32_t>(0);
    if (!code) return usage(options.language, "--ground " + *options.ground);
    try {
        content_check::new_map(map_number_of(options.words[1]), *code);
        return kClean;
    } catch (const runtime::Exception& failure) {
        std::cerr << "content_check: " << failure.what() << '\n';
        return kFailed;
    }
}

int map_png_command(int argc, char** argv, const TOptions& options) {
    if (options.words.size() != 3) return usage(options.language, "map-png N OUT.png");
    // The picture needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        const QImage picture = content_check::map_picture(map_number_of(options.words[1]), options.spawns);
        if (!picture.save(QString::fromStdString(options.words[2]), "PNG")) {
            std::cerr << "content_check: " << options.words[2] << ": "
                      << say(options.language, "файл не записан", "the file could not be written") << '\n';
            return kFailed;
        }
        return kClean;
    } catch (const runtime::Exception& failure) {
        std::cerr << "content_check: " << failure.what() << '\n';
        return kFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    TOptions options;
    if (const auto problem = parse_options(argc, argv, options)) return usage(options.language, *problem);
    if (!options.words.empty() && options.words[0] == "new-map") return new_map_command(options);
    if (!options.words.empty() && options.words[0] == "map-png") return map_png_command(argc, argv, options);
    return check(options);
}
