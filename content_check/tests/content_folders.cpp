#include "content_folders.h"

#include "test_support/working_folder.h"

#include <cstdint>
#include <filesystem>

namespace content_check::testing {

void copy_sample_folder() {
    for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_DIR))
        test_support::write_file(entry.path().filename().string(), test_support::read_file(entry.path().string()));
}

std::vector<std::string> file_lines(const std::string& file) {
    std::vector<std::string> lines;
    const std::string bytes = test_support::read_file(file);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void write_lines(const std::string& file, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    test_support::write_file(file, bytes);
}

void edit_line(const std::string& file, int n, const std::function<void(std::string&)>& edit) {
    std::vector<std::string> lines = file_lines(file);
    if (lines.size() < static_cast<std::size_t>(n)) lines.resize(static_cast<std::size_t>(n));
    edit(lines[static_cast<std::size_t>(n - 1)]);
    write_lines(file, lines);
}

void set_field(const std::string& file, int n, int k, const std::string& text) {
    edit_line(file, n, [&](std::string& line) {
        std::size_t start = 0;
        for (int field = 1; field < k; ++field) start = line.find(',', start) + 1;
        line.replace(start, line.find(',', start) - start, text);
    });
}

std::string bitmap_header(int width, int height) {
    std::string header(54, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54);
    put(10, 54);
    put(14, 40);
    put(18, static_cast<std::uint32_t>(width));
    put(22, static_cast<std::uint32_t>(height));
    return header;
}

}  // namespace content_check::testing
