#include "save_names.h"

#include <cctype>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace runtime {

std::string new_save_token() {
    static std::mt19937_64 generator{std::random_device{}()};
    char token[48];
    std::snprintf(token, sizeof token, "%ld-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(generator()));
    return token;
}

std::string save_work_name(const std::string& token, const std::string& part) {
    return std::string(kSaveWorkPrefix) + token + "." + part;
}

namespace {

// ".saving-" and the six letters or digits that mkstemp put in place of XXXXXX.
bool is_earlier_builds_work_name(std::string_view name) {
    constexpr std::string_view prefix = ".saving-";
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) return false;
    for (const char c : name.substr(prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool is_save_work_name(std::string_view name) {
    return (name.starts_with(kSaveWorkPrefix) && name.size() > kSaveWorkPrefix.size()) ||
           is_earlier_builds_work_name(name);
}

}  // namespace runtime
