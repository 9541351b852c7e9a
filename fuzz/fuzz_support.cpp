/*
 * Gives the fuzz targets a scratch folder, file reading and writing, ways to cut up the input, and
 * a check that aborts. The folder is made once per process, on first use;
 * enter_empty_scratch_folder makes it the working folder and empties it for each input. Relative
 * names given to write_file and read_file land there only after that call.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

namespace {

namespace fs = std::filesystem;

fs::path make_scratch_folder() {
    struct stat info {};
    const bool has_tmpfs = ::stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/dev/shm", W_OK) == 0;
    std::string pattern = std::string(has_tmpfs ? "/dev/shm" : "/tmp") + "/content-tools-fuzz-XXXXXX";
    // mkdtemp replaces the X's inside pattern itself, so the same string then holds the real
    // folder name.
    if (!::mkdtemp(pattern.data())) {
        std::perror("fuzz: no scratch folder");
        std::abort();
    }
    return pattern;
}

// Never destroyed, so that the exit handler that removes it still has it.
const fs::path& scratch_folder() {
    static const fs::path* const folder = [] {
        auto* made = new fs::path(make_scratch_folder());
        // Steps out of the folder before removing it. The error_code overloads report failures
        // without throwing filesystem_error during exit. std::abort does not run this handler, so
        // a failed check leaves the folder behind.
        std::atexit([] {
            std::error_code ignored;
            fs::current_path("/", ignored);
            fs::remove_all(scratch_folder(), ignored);
        });
        return made;
    }();
    return *folder;
}

}  // namespace

void enter_empty_scratch_folder() {
    const fs::path& folder = scratch_folder();
    fs::current_path(folder);
    // Whatever the last input left, files a save kept among them, goes.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

void write_file(const std::string& name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings out errors that buffering would still hide.
    check(static_cast<bool>(out.flush()), "a scratch file cannot be written");
}

std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    check(static_cast<bool>(in), "a file the save wrote cannot be read back");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The last piece takes all that is left, further separators included. With parts 3, one separator
// gives two pieces and four separators give three. There is at least one piece, even for empty
// input, so write_files needs at least one name.
std::vector<std::string_view> split_files(std::string_view input, std::size_t parts) {
    std::vector<std::string_view> files;
    while (files.size() + 1 < parts) {
        const std::size_t end = input.find(kFileSeparator);
        if (end == std::string_view::npos) break;
        files.push_back(input.substr(0, end));
        input.remove_prefix(end + kFileSeparator.size());
    }
    files.push_back(input);
    return files;
}

void write_files(std::string_view input, const std::vector<std::string>& names) {
    const auto files = split_files(input, names.size());
    for (std::size_t i = 0; i < files.size(); ++i) write_file(names[i], files[i]);
}

void check(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

// Reads low byte first on any machine: 01 02 00 00 gives 513. Only whole groups of four count, so
// six bytes with count 2 leave the second value 0.
std::vector<std::int32_t> leading_integers(std::span<const std::uint8_t> input, std::size_t count) {
    std::vector<std::int32_t> values(count, 0);
    for (std::size_t i = 0; i < count && 4 * i + 4 <= input.size(); ++i) {
        std::uint32_t bits = 0;
        for (std::size_t b = 0; b < 4; ++b) bits |= std::uint32_t{input[4 * i + b]} << (8 * b);
        std::memcpy(&values[i], &bits, sizeof bits);
    }
    return values;
}

}  // namespace fuzz
