// content_check show FILE [--lang ru|en] [--format text|json]
//     The text form of a file of the suite (text_form.h), as git's diff
//     driver shows it: git diff and git log -p run it on each version.
//
// The names of records come from the names files "at hand": those of the
// file's own folder; or, for a version git copied out of its history into
// a folder of its own, those of the work tree's folder that holds a file
// of that name (the only one: with several, no names).

#include "file_bytes.h"
#include "git_repository.h"
#include "text_form.h"

#include "content_check/command_line.h"
#include "runtime/code_page.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace content_check {

namespace {

using content::fields::Shape;
using content::fields::TFileKind;

bool holds_a_names_file_beside(const std::string& folder, const std::string& file_name) {
    for (const TFileKind& kind : content::fields::file_kinds()) {
        if (kind.shape != Shape::NameList || kind.file_name == file_name) continue;
        std::error_code ignored;
        if (std::filesystem::is_regular_file(std::filesystem::path(folder.empty() ? "." : folder) / kind.file_name,
                                             ignored))
            return true;
    }
    return false;
}

// A file name as a glob of git's pathspecs matches it alone.
std::string glob_escaped(const std::string& name) {
    std::string escaped;
    for (const char c : name) {
        if (c == '*' || c == '?' || c == '[' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

git::TNamesAtHand names_for(const std::filesystem::path& path) {
    const std::string folder = path.parent_path().string();
    const std::string file_name = path.filename().string();
    if (holds_a_names_file_beside(folder, file_name)) return git::TNamesAtHand::of_folder(folder);
    try {
        const std::vector<std::string> folders = git::folders_holding(glob_escaped(file_name));
        if (folders.size() == 1) return git::TNamesAtHand::of_folder(folders.front());
    } catch (const git::EGit&) {
        // No git: no names.
    }
    return {};
}

int show(const TInvocation& invocation) {
    if (invocation.words.size() != 1)
        return invocation.usage_error({"show показывает один файл", "show shows one file"});
    const std::filesystem::path path(invocation.words.front());
    const std::string file_name = path.filename().string();
    const auto named = content::fields::kind_of_file(file_name);
    const std::string shown_name = visible_text(file_name);
    if (!named)
        return invocation.fail(kCannotRun,
                               {shown_name + ": это не файл программ (у него не их имя)",
                                shown_name + ": this is no file of the programs (it has none of their names)"});
    const TFileKind& kind = content::fields::file_kind(named->kind);
    if (kind.shape == Shape::Bitmap)
        return invocation.fail(kFailed, {shown_name + ": это рисунок, текстового вида у него нет",
                                         shown_name + ": this is a picture, it has no text form"});
    const auto bytes = git::read_file_bytes(path.string());
    if (!bytes) {
        const std::string reason = std::strerror(errno);
        return invocation.fail(kCannotRun, {shown_name + ": файл не читается: " + reason,
                                            shown_name + ": the file cannot be read: " + reason});
    }
    const std::string text = git::text_form(kind, *bytes, names_for(path), invocation.language == Language::English);
    if (invocation.format == OutputFormat::Json)
        std::cout << "{\"text\":" << json_string(text) << "}\n";
    else
        std::cout << text;
    return std::cout.flush() ? kClean : kFailed;
}

}  // namespace

TCommand show_command() { return {"show", {"show ФАЙЛ", "show FILE"}, {}, show}; }

}  // namespace content_check
