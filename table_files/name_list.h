#pragma once
// A fixed number of one-line texts, numbered from 1, empty at start. The
// texts are raw 8-bit bytes exactly as in the files (Windows-1251).

#include <string>
#include <vector>

namespace table_files {

class TNameList {
public:
    explicit TNameList(int capacity);

    int capacity() const noexcept { return static_cast<int>(names_.size()); }

    // Entry i, from 1; outside the list raises std::out_of_range.
    const std::string& name(int i) const;
    void set_name(int i, std::string text);

    friend bool operator==(const TNameList&, const TNameList&) = default;

private:
    std::size_t index(int i) const;
    std::vector<std::string> names_;
};

}  // namespace table_files
