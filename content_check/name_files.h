#pragma once
// Name list files as the programs read them: one text per line, lines
// beyond the end of the file reading as empty texts.

#include "report.h"

#include <string>
#include <vector>

namespace content_check {

struct TNameLines {
    bool present = false;  // the file is there and could be read
    // Every line of the file, as a read gives it.
    std::vector<std::string> lines;

    // Line k (from 1), empty beyond the end of the file, as a read gives it.
    const std::string& line(int k) const;
    int size() const noexcept { return static_cast<int>(lines.size()); }
    // The number of the first line after `read` that holds text, or 0.
    int first_text_after(int read) const;
};

// Reads a name list file of which a program reads lines 1 to `read`, and
// reports the bytes of those lines that a read drops or no character
// stands for. A file that is not there gives no lines and no report.
TNameLines read_name_file(TReport& report, const std::string& file, int read);

}  // namespace content_check
