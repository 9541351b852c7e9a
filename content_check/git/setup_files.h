#pragma once
// What git-setup makes a repository know of a content folder:
//
//   FOLDER/.gitattributes  every file of the suite keeps its bytes (no line
//                          end conversion, no whitespace complaints) and
//                          goes through the checker's diff and merge
//                          drivers; the tile sheet is binary
//   FOLDER/.gitignore      the backups and a save's work files
//   local settings         the two drivers, naming the checker by its path
//   the pre-commit hook    the content as the commit will hold it, checked
//
// Files are completed: a line that is there already is not added again.

#include <string>
#include <utility>
#include <vector>

namespace content_check::git {

inline constexpr const char* kDriver = "rpg-content";

std::vector<std::string> attribute_lines();
std::vector<std::string> ignore_lines();

// The local settings, for a checker at that path.
std::vector<std::pair<std::string, std::string>> driver_settings(const std::string& checker);

// The lines of `wanted` that `text` does not hold.
std::vector<std::string> missing_lines(const std::string& text, const std::vector<std::string>& wanted);

// The text with the lines added at its end, after a comment line when it
// is given.
std::string with_lines(std::string text, const std::string& comment, const std::vector<std::string>& lines);

// The hook: the line that checks the content folder (its path from the
// work tree's top, where git runs hooks), and a hook of that line alone.
std::string hook_line(const std::string& checker, const std::string& folder_from_top);
std::string new_hook(const std::string& line);

// What a hook of git-setup's gets: nothing when it holds the line; else
// the hook with its line for that folder replaced (a checker moved) or the
// line added. Nothing either for a hook git-setup did not write: see
// written_by_setup.
bool written_by_setup(const std::string& hook);
std::string completed_hook(const std::string& hook, const std::string& line, const std::string& folder_from_top);

}  // namespace content_check::git
