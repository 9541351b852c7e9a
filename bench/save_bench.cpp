// How long a save takes: one, two and three files of the sizes the editors
// write, on the road of a rename and on the road in place, in a fresh
// folder under TMPDIR (or /tmp). Every save flushes to disk, so the figures
// are those of the disk underneath.

#include "save/save_transaction.h"
#include "runtime/text_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string file_name(int number) {
    std::string name = "f";
    name += std::to_string(number);
    name += ".prf";
    return name;
}

double milliseconds_per_save(int files, bool in_place, int rounds) {
    std::string content;
    for (int line = 0; line < 100; ++line) content += "1,5,2,3,0,4,1,3,10,2,0,0,0,0,0,0,0,0,0,0,0,0,7,8,\r\n";
    for (int f = 1; f <= files; ++f) {
        const std::string name = file_name(f);
        runtime::replace_file(name, content);
        // A second hard link makes every save rewrite the file in place;
        // without it the figures would be those of the rename.
        if (in_place && ::link(name.c_str(), (name + ".twin").c_str()) != 0) {
            std::perror("save_bench: link");
            std::exit(1);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round) {
        runtime::TSaveTransaction save;
        for (int f = 1; f <= files; ++f) save.add_file(file_name(f), content);
        save.commit();
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "save-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const fs::path previous = fs::current_path();
    for (bool in_place : {false, true}) {
        for (int files = 1; files <= 3; ++files) {
            const fs::path folder = fs::path(pattern) / (std::to_string(files) + (in_place ? "-in-place" : ""));
            fs::create_directory(folder);
            fs::current_path(folder);
            const double ms = milliseconds_per_save(files, in_place, 200);
            std::printf("%d file(s), %-9s %.3f ms per save\n", files, in_place ? "in place:" : "rename:", ms);
            fs::current_path(previous);
        }
    }
    fs::remove_all(pattern);
    return 0;
}
