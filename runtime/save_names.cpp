/*
 * Makes and recognises the names of a save's work files: the common prefix, a token, a dot and a
 * part. The token joins the process id with 16 random hexadecimal digits.
 */
#include "save_names.h"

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

bool is_save_work_name(std::string_view name) {
    // The prefix alone does not count as a work name; something must follow it.
    return name.starts_with(kSaveWorkPrefix) && name.size() > kSaveWorkPrefix.size();
}

}  // namespace runtime
