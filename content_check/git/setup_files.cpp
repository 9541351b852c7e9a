/*
 * Builds the texts a repository is set up with, all as strings: attribute and ignore lines, driver
 * settings and the pre-commit hook. The wanted lines can pass through missing_lines, and what is
 * left of them through with_lines, so that a second run adds nothing. A hook's line comes from
 * hook_line and goes into new_hook or completed_hook. completed_hook does not ask whether the hook
 * is git-setup's own; written_by_setup has to be asked first.
 */
#include "setup_files.h"

#include "file_bytes.h"

#include "content/fields.h"
#include "save/save_names.h"

#include <algorithm>

namespace content_check::git {

namespace {

constexpr const char* kHookMark = "# rpg-content-tools: written by rpg-content-check git-setup";

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // The last line may have no line end: find then gives npos, the size is taken, and the
        // next start lies past the end. "a\nb" gives a and b, and "a\n" gives a alone, with no
        // empty line after it.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The end of the hook's line for a folder: what tells the line apart
// from that of another folder, whichever checker it names.
std::string folder_tail(const std::string& folder_from_top) {
    return " --staged " + shell_word(folder_from_top) + " || exit 1";
}

}  // namespace

std::vector<std::string> attribute_lines() {
    const std::string text_file = std::string(" -text -whitespace diff=") + kDriver + " merge=" + kDriver;
    std::vector<std::string> lines;
    for (const content::fields::TFileKind& kind : content::fields::file_kinds()) {
        // The leading slash ties a pattern to the folder of .gitattributes itself, so a file of
        // the same name deeper down is not touched.
        const std::string pattern = "/" + (kind.is_map_file() ? kind.map_prefix + "*.prf" : kind.file_name);
        lines.push_back(pattern + (kind.shape == content::fields::Shape::Bitmap ? " binary" : text_file));
    }
    return lines;
}

std::vector<std::string> ignore_lines() {
    return {"/" + std::string(runtime::kBackupFolderName) + "/", "/" + std::string(runtime::kSaveJournalName) + "*",
            "/.saving-*"};
}

std::vector<std::pair<std::string, std::string>> driver_settings(const std::string& checker) {
    const std::string driver = kDriver;
    return {
        {"diff." + driver + ".textconv", shell_word(checker) + " show"},
        {"merge." + driver + ".name", "rpg-content-tools: record by record, field by field, cell by cell"},
        {"merge." + driver + ".driver", shell_word(checker) + " merge %O %A %B %P"},
    };
}

std::vector<std::string> missing_lines(const std::string& text, const std::vector<std::string>& wanted) {
    const std::vector<std::string> present = lines_of(text);
    std::vector<std::string> missing;
    for (const std::string& line : wanted)
        if (std::find(present.begin(), present.end(), line) == present.end()) missing.push_back(line);
    return missing;
}

std::string with_lines(std::string text, const std::string& comment, const std::vector<std::string>& lines) {
    // Without lines not even the comment is added, so a text that is complete stays as it is, byte
    // for byte.
    if (lines.empty()) return text;
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    if (!comment.empty()) text += comment + "\n";
    return text + joined(lines);
}

std::string hook_line(const std::string& checker, const std::string& folder_from_top) {
    return shell_word(checker) + folder_tail(folder_from_top);
}

std::string new_hook(const std::string& line) {
    return joined({"#!/bin/sh", kHookMark,
                   "# Before a commit, the content as the commit will hold it (git's index) is checked;",
                   "# a commit with errors stops, and the lines say where.", line});
}

bool written_by_setup(const std::string& hook) {
    const std::vector<std::string> lines = lines_of(hook);
    return std::find(lines.begin(), lines.end(), kHookMark) != lines.end();
}

std::string completed_hook(const std::string& hook, const std::string& line, const std::string& folder_from_top) {
    std::vector<std::string> lines = lines_of(hook);
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return {};
    const std::string tail = folder_tail(folder_from_top);
    // A line is this folder's when its tail matches; the checker before it may differ.
    // '/old/check' --staged 'content' || exit 1 is replaced in place by the line for a new path,
    // while a line with # in front does not match, and the new one goes to the end.
    const auto same_folder = std::find_if(lines.begin(), lines.end(), [&](const std::string& each) {
        return each.ends_with(tail) && each.starts_with("'");
    });
    if (same_folder != lines.end())
        *same_folder = line;
    else
        lines.push_back(line);
    return joined(lines);
}

}  // namespace content_check::git
