// How long a save takes: one, two and three files of the sizes the editors
// write, on the road of a rename and on the road in place, in a fresh
// folder under TMPDIR (or /tmp). The files were loaded for a window first,
// so every save also checks them against what was seen (save_conflicts.h),
// and each save changes every file (a file whose bytes stay the same is not
// written). Every save flushes to disk, so the figures are those of the
// disk underneath.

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

// A table file of 100 records, its last field the round.
std::string content_of_round(int round) {
    std::string content;
    for (int line = 0; line < 100; ++line)
        content += "1,5,2,3,0,4,1,3,10,2,0,0,0,0,0,0,0,0,0,0,0,0,7," + std::to_string(round) + ",\r\n";
    return content;
}

double milliseconds_per_save(int files, bool in_place, int rounds) {
    for (int f = 1; f <= files; ++f) {
        const std::string name = file_name(f);
        runtime::replace_file(name, content_of_round(0));
        // A second hard link makes every save rewrite the file in place;
        // without it the figures would be those of the rename.
        if (in_place && ::link(name.c_str(), (name + ".twin").c_str()) != 0) {
            std::perror("save_bench: link");
            std::exit(1);
        }
        runtime::TextFileReader loaded(name, runtime::ReadKind::ForTheWindow);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int round = 1; round <= rounds; ++round) {
        runtime::TSaveTransaction save;
        const std::string content = content_of_round(round);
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
