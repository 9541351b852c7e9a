/*
 * Takes one snapshot of the working folder and derives the map numbers from the file names in it.
 * Later questions are answered from that snapshot, so a file added or removed afterwards goes
 * unnoticed. The same prefixes serve to cut a number out of a name and to build the names again
 * for the report's order, which keeps the two in step.
 */
#include "content_folder.h"

#include "runtime/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>

namespace content_check {

namespace {

constexpr std::string_view kSuffix = ".prf";
// The prefixes of a map's three files, each followed by the map number.
constexpr std::string_view kMapPrefixes[] = {"map0", "dec_map0", "mobs_map_file0"};

// The map number a file is named by, when it is one of a map's files.
bool map_number_of(std::string_view name, std::string& number) {
    if (!name.ends_with(kSuffix)) return false;
    for (const std::string_view prefix : kMapPrefixes) {
        // The length test keeps the subtraction below from wrapping around. For map012.prf it
        // leaves 10 - 4 - 4 = 2 characters, "12"; map0.prf passes too and gives an empty number.
        if (name.size() < prefix.size() + kSuffix.size() || !name.starts_with(prefix)) continue;
        number = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
        return true;
    }
    return false;
}

bool is_file(const char* name) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as a file, while folders and
    // broken links do not.
    return ::stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

const std::vector<std::string>& table_file_names() {
    static const std::vector<std::string> names{
        "items_file.prf", "items_name_file.prf", "loot_file.prf",  "loot_name_file.prf", "mobs_file.prf",
        "mobs_name_file.prf", "quest_attr.prf", "quest_name.prf", "quest_tip.prf",  "decor_block.bmp"};
    return names;
}

bool TContentFolder::holds(const std::string& file) const {
    // The binary search relies on the list being sorted, which list_content_folder sees to before
    // it returns.
    return std::binary_search(files.begin(), files.end(), file);
}

TContentFolder list_content_folder() {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir("."), ::closedir);
    if (!folder) runtime::raise_io_error_from_errno(errno);
    TContentFolder content;
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart. It
        // is cleared before each call because the stat in is_file may have left an error there.
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (!entry) {
            if (errno != 0) runtime::raise_io_error_from_errno(errno);
            break;
        }
        const std::string name = entry->d_name;
        if (name.starts_with('.') || !is_file(name.c_str())) continue;
        content.files.push_back(name);
        if (std::string number; map_number_of(name, number)) content.map_numbers.push_back(number);
    }
    std::sort(content.files.begin(), content.files.end());
    std::sort(content.map_numbers.begin(), content.map_numbers.end());
    // unique drops only neighbouring duplicates, so the sort must come first. A map with all three
    // files adds its number three times and keeps one. The order is that of text: "10" stands
    // before "2".
    content.map_numbers.erase(std::unique(content.map_numbers.begin(), content.map_numbers.end()),
                              content.map_numbers.end());
    return content;
}

std::vector<std::string> report_order(const TContentFolder& folder) {
    std::vector<std::string> order = table_file_names();
    for (const std::string& number : folder.map_numbers)
        for (const std::string_view prefix : kMapPrefixes) order.push_back(std::string(prefix) + number + ".prf");
    return order;
}

}  // namespace content_check
