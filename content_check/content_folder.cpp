/*
 * Takes one snapshot of the working folder and derives the order of the report from it. Tables
 * come from the catalogue's fixed names, maps from the numbers in the file names found, so one
 * file of a map is enough to bring the map in. Lookups by name rely on the sorting done when the
 * list is built.
 */
#include "content_folder.h"

#include "content/fields.h"
#include "runtime/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>

namespace content_check {

using content::fields::file_kind;

namespace {

using content::fields::FileKind;
using content::fields::TFileKind;

bool is_file(const char* name) {
    struct stat info {};
    return ::stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

const std::vector<std::string>& table_file_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> fixed;
        for (const TFileKind& kind : content::fields::file_kinds())
            if (!kind.is_map_file()) fixed.push_back(kind.file_name);
        return fixed;
    }();
    return names;
}

bool TContentFolder::holds(const std::string& file) const {
    return std::binary_search(files.begin(), files.end(), file);
}

TContentFolder list_content_folder() {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir("."), ::closedir);
    if (!folder) runtime::raise_io_error_from_errno(errno);
    TContentFolder content;
    for (;;) {
        // readdir returns null both at the end and on failure. Only errno tells them apart, and
        // the stat in is_file may have left it set, so it is cleared before each call.
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (!entry) {
            if (errno != 0) runtime::raise_io_error_from_errno(errno);
            break;
        }
        const std::string name = entry->d_name;
        if (name.starts_with('.') || !is_file(name.c_str())) continue;
        content.files.push_back(name);
        if (const auto named = content::fields::kind_of_file(name); named && file_kind(named->kind).is_map_file())
            content.map_numbers.push_back(named->map_number);
    }
    std::sort(content.files.begin(), content.files.end());
    std::sort(content.map_numbers.begin(), content.map_numbers.end());
    // A map's ground, decoration and spawn files each add its number, so three files must shrink
    // to one entry; unique drops only neighbours and needs the sort above.
    content.map_numbers.erase(std::unique(content.map_numbers.begin(), content.map_numbers.end()),
                              content.map_numbers.end());
    return content;
}

// Names all three files of each map, whether the folder holds them or not: two maps add six names
// after the tables.
std::vector<std::string> report_order(const TContentFolder& folder) {
    std::vector<std::string> order = table_file_names();
    for (const std::string& number : folder.map_numbers)
        for (const FileKind kind : {FileKind::Ground, FileKind::Decorations, FileKind::Spawns})
            order.push_back(file_kind(kind).file_name_for(number));
    return order;
}

}  // namespace content_check
