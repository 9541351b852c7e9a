#pragma once
// A merged file as lines, with git's usual marks around the parts where
// the two sides could not be merged:
//
//     <<<<<<< ours
//     (our lines)
//     =======
//     (their lines)
//     >>>>>>> theirs
//
// Every line ends in CR LF, as the programs write them.

#include <string>
#include <vector>

namespace content_check::git {

struct TSegment {
    std::vector<std::string> ours;    // the lines of this part on our side
    std::vector<std::string> theirs;  // on theirs; unused where the sides agree
    bool conflict = false;
};

// A part where both sides agree.
TSegment agreed(std::vector<std::string> lines);
// A part where they do not.
TSegment disputed(std::vector<std::string> ours, std::vector<std::string> theirs);

std::string text_with_marks(const std::vector<TSegment>& segments);

// The lines of a text the programs wrote, without their CR LF.
std::vector<std::string> written_lines(const std::string& text);

}  // namespace content_check::git
