/*
 * Gives a test its own current directory and takes it away again. The constructor notes the old
 * directory, makes a new one and enters it, so the helpers can use bare relative names. The
 * current directory belongs to the whole process, so nested objects must be destroyed in reverse
 * order of creation.
 */
#include "working_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace test_support {

WorkingFolder::WorkingFolder() : previous_(fs::current_path().string()) {
    std::string pattern = (fs::temp_directory_path() / "content-tools-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a test folder");
    path_ = pattern;
    fs::current_path(path_);
}

WorkingFolder::~WorkingFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    // Without write permission on the folder its entries could not be deleted, so a test may leave
    // it read-only.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

void write_file(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed through the write, so this check catches it too.
    if (!out) throw std::runtime_error("cannot write fixture " + name);
}

std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + name);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool exists(const std::string& name) { return fs::exists(name); }

std::string list_folder() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name != ".backup") names.push_back(name);
    }
    // Directory iteration has no fixed order; sorting makes the result comparable, so files b and
    // a give "a b".
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const auto& n : names) joined += (joined.empty() ? "" : " ") + n;
    return joined;
}

std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (auto line : lines) {
        out.append(line);
        out.append("\r\n");
    }
    return out;
}

}  // namespace test_support
