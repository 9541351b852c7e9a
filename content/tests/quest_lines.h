#pragma once
// Quest lines for the quest editor's tests.

#include <initializer_list>
#include <string>

namespace quest_test {

// A quest line of 30 fields, its first ones given, the rest 0.
inline std::string quest_line(std::initializer_list<int> first) {
    std::string line;
    int written = 0;
    for (int value : first) line += std::to_string(value) + ",", ++written;
    for (; written < 30; ++written) line += "0,";
    return line;
}

}  // namespace quest_test
