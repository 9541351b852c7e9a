// How long git's drivers take over a folder at the limits of every file
// (full tables, 99 maps with their decorations and 50 spawns each), beside
// reading the same files with the programs' own readers:
//   show    the text form of every file, with the names at hand, as
//           git diff asks for it (each file on its own, as git does);
//   merge   every file merged from three versions, ours changing its
//           first record (line, cell, spawn) and theirs its last.
//
//     git_content_bench [RUNS]        (default 10; the median is printed)

#include "folder_readers.h"

#include "content_check/git/file_versions.h"
#include "content_check/git/merge_versions.h"
#include "content_check/git/text_form.h"
#include "content_check/tests/content_folders.h"
#include "content/fields.h"
#include "test_support/working_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using content::fields::Shape;
using content::fields::TFileKind;
using content_check::git::TVersion;

constexpr int kMaps = 99;

struct TFile {
    const TFileKind* kind;
    std::string base, ours, theirs;
};

// The version with one value changed, at its start or at its end.
std::string changed(const TFileKind& kind, const std::string& bytes, bool at_end) {
    TVersion version = std::get<TVersion>(content_check::git::read_version(kind, bytes));
    switch (kind.shape) {
        case Shape::RecordTable:
        case Shape::SpawnList: {
            auto& record = at_end ? version.records.back() : version.records.front();
            record[at_end ? 2 : 1] ^= 1;
            break;
        }
        case Shape::NameList: (at_end ? version.lines.back() : version.lines.front()) += "x"; break;
        case Shape::MapGrid: {
            std::int32_t& cell = at_end ? version.grid.at(30, 30) : version.grid.at(1, 1);
            cell = cell == 1 ? 2 : 1;
            break;
        }
        case Shape::Bitmap: break;
    }
    return content_check::git::version_text(kind, version);
}

std::vector<TFile> files_of_the_folder() {
    std::vector<TFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        const auto named = content::fields::kind_of_file(name);
        if (!named) continue;
        const TFileKind& kind = content::fields::file_kind(named->kind);
        if (kind.shape == Shape::Bitmap) continue;
        const std::string bytes = test_support::read_file(name);
        files.push_back({&kind, bytes, changed(kind, bytes, false), changed(kind, bytes, true)});
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    test_support::WorkingFolder folder;
    content_check::testing::write_folder_at_limits(kMaps);
    const std::vector<TFile> files = files_of_the_folder();
    const auto read = [] { bench::read_with_the_readers(kMaps); };
    read();

    std::size_t shown = 0, conflicts = 0, unmerged = 0;
    const auto show = [&] {
        for (const TFile& file : files)
            shown += content_check::git::text_form(*file.kind, file.base,
                                                   content_check::git::TNamesAtHand::of_folder(""), false)
                         .size();
    };
    const auto merge = [&] {
        for (const TFile& file : files) {
            const auto outcome = content_check::git::merge_versions(*file.kind, file.base, file.ours, file.theirs,
                                                                    content_check::git::TNamesAtHand::of_folder(""));
            if (!outcome.merged)
                ++unmerged;
            else
                conflicts += outcome.merged->conflicts.size();
        }
    };
    const double readers = bench::median_milliseconds(read, runs);
    const double show_time = bench::median_milliseconds(show, runs);
    const double merge_time = bench::median_milliseconds(merge, runs);
    std::printf("git drivers over 9 full tables and %d maps (%zu text files), median of %d runs:\n", kMaps,
                files.size(), runs);
    std::printf("  readers alone        %8.2f ms\n", readers);
    std::printf("  show, every file     %8.2f ms   (%.2f x the readers; %.1f MB of text)\n", show_time,
                show_time / readers, static_cast<double>(shown) / runs / 1e6);
    std::printf("  merge, every file    %8.2f ms   (%.2f x the readers)\n", merge_time, merge_time / readers);
    if (conflicts != 0 || unmerged != 0)
        std::printf("  unexpected: %zu conflicts, %zu files not merged\n", conflicts / static_cast<std::size_t>(runs),
                    unmerged / static_cast<std::size_t>(runs));
    return 0;
}
