/*
 * Turns a file's bytes into a TVersion and back, and accepts a reading only when writing it again
 * gives the same bytes. read_version picks a reader by the kind's shape, hands the result to
 * version_text and compares the two texts with first_different_line. The readers can therefore
 * pass over surplus fields or trailing lines without an error of their own: what they drop is
 * missing from the written text, and the comparison finds the line.
 */
#include "file_versions.h"

#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/text_file.h"
#include "table_files/name_list.h"
#include "table_files/record_line.h"
#include "table_files/record_table.h"
#include "table_files/table_file.h"

#include <algorithm>
#include <optional>

namespace content_check::git {

namespace {

using content::TMapGrid;
using content::fields::FileKind;
using content::fields::Shape;
using content::fields::TFileKind;

// The lines of a text as a program reads them, without their line ends.
class TLines {
public:
    explicit TLines(std::string_view bytes) : bytes_(bytes) {}
    bool at_end() const noexcept { return at_ >= bytes_.size(); }
    // Past the last line, empty lines, as a program reads them.
    std::string next() {
        if (at_end()) return {};
        // With no newline left, npos is cut to the size, so a last line without a line end is
        // still read. at_ then lands one past the size, which is why at_end tests >=. "a\nb" and
        // "a\nb\n" both give two lines.
        const std::size_t end = std::min(bytes_.find('\n', at_), bytes_.size());
        std::string line = runtime::line_text(bytes_.substr(at_, end - at_));
        at_ = end + 1;
        return line;
    }

private:
    // A view, not a copy: the bytes must outlive the reader.
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// A guard flag is kept in 8 bits (spawn_list.h).
constexpr std::int32_t kGuardBits = 0xFF;

// Reads the count from the first line, then that many records. A line that is not there comes from
// TLines as empty text, not as an error.
std::optional<TVersion> read_records(const TFileKind& kind, std::string_view bytes) {
    TLines lines(bytes);
    const std::optional<std::int32_t> count = runtime::try_str_to_int(lines.next());
    // A count of 0 is a valid empty table. The upper bound is tested before the loop, so a damaged
    // count cannot make it build records without end.
    if (!count || *count < 0 || *count > kind.capacity) return std::nullopt;
    TVersion version;
    for (int r = 1; r <= *count; ++r) {
        // Starts as zeros at full width, so a short line leaves its last fields 0 and every record
        // has fields_written values, as version_text needs.
        TRecord record(static_cast<std::size_t>(kind.fields_written), 0);
        std::size_t field = 0;
        bool failed = false;
        table_files::for_each_field_text(lines.next(), [&](std::string_view text) {
            const std::optional<std::int32_t> value = runtime::try_str_to_int(text);
            if (!value) {
                failed = true;
                return false;
            }
            // Fields past the width must still be integers, but their values are not kept.
            if (field < record.size()) record[field] = *value;
            ++field;
            return true;
        });
        if (failed) return std::nullopt;
        // Index 4 is field 5. A value of 259 is kept as 259 & 0xFF = 3, so it is written back as 3
        // and read_version reports that line as different.
        if (kind.shape == Shape::SpawnList && record.size() >= 5) record[4] &= kGuardBits;
        version.records.push_back(std::move(record));
    }
    return version;
}

TVersion read_lines(std::string_view bytes) {
    TVersion version;
    for (TLines lines(bytes); !lines.at_end();) version.lines.push_back(lines.next());
    return version;
}

// Reads exactly kSide rows of kSide cells, and one cell that is no integer rejects the whole
// layer. Rows beyond kSide are not looked at here; the comparison in read_version finds them.
std::optional<TVersion> read_grid(const TFileKind& kind, std::string_view bytes) {
    TLines lines(bytes);
    TVersion version;
    for (int y = 1; y <= TMapGrid::kSide; ++y) {
        const std::string line = lines.next();
        for (int x = 1; x <= TMapGrid::kSide; ++x) {
            const auto code =
                runtime::try_str_to_int(content::map_cell_text(line, static_cast<std::size_t>(kind.code_width), x));
            if (!code) return std::nullopt;
            version.grid.at(x, y) = *code;
        }
    }
    return version;
}

}  // namespace

// Counts the newlines before the first difference, in one text only because both agree up to
// there. For "1\n2\n" and "1\n3\n" the difference is at index 2, after one newline, so the result
// is 2. When one text is the start of the other, the difference lies at the end of the shorter
// one.
int first_different_line(std::string_view a, std::string_view b) {
    const auto [at_a, at_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (at_a == a.end() && at_b == b.end()) return 0;
    return 1 + static_cast<int>(std::count(a.begin(), at_a, '\n'));
}

std::variant<TVersion, TNotInForm> read_version(const TFileKind& kind, std::string_view bytes) {
    // Tested before the empty case, so even an empty tile sheet is out of form and never counts as
    // absent.
    if (kind.shape == Shape::Bitmap) return TNotInForm{1};
    if (bytes.empty()) {
        TVersion absent;
        absent.absent = true;
        return absent;
    }
    std::optional<TVersion> version;
    switch (kind.shape) {
        case Shape::RecordTable:
        case Shape::SpawnList: version = read_records(kind, bytes); break;
        case Shape::NameList: version = read_lines(bytes); break;
        case Shape::MapGrid: version = read_grid(kind, bytes); break;
        case Shape::Bitmap: break;
    }
    if (!version) return TNotInForm{1};
    std::string written;
    try {
        written = version_text(kind, *version);
    } catch (const runtime::Exception&) {
        // A code a map file has no room for, which a save refuses.
    }
    if (const int line = first_different_line(bytes, written)) return TNotInForm{line};
    return *version;
}

std::string version_text(const TFileKind& kind, const TVersion& version) {
    if (version.absent) return {};
    switch (kind.shape) {
        case Shape::RecordTable:
        case Shape::SpawnList: {
            const int count = static_cast<int>(version.records.size());
            // A merged version can hold more records than the kind's capacity, when both sides
            // added some; the table is made large enough for them all.
            table_files::TRecordTable table(std::max(count, kind.capacity), kind.fields_written);
            table.set_count(count);
            // Table cells count from 1 and the vectors from 0. A record with fewer than
            // fields_written values makes at() throw.
            for (int r = 1; r <= count; ++r)
                for (int f = 1; f <= kind.fields_written; ++f)
                    table.set_cell(
                        r, f, version.records[static_cast<std::size_t>(r - 1)].at(static_cast<std::size_t>(f - 1)));
            return table_files::table_file_text(table, kind.fields_written);
        }
        case Shape::NameList: {
            const int count = static_cast<int>(version.lines.size());
            table_files::TNameList names(count);
            for (int k = 1; k <= count; ++k) names.set_name(k, version.lines[static_cast<std::size_t>(k - 1)]);
            return table_files::names_file_text(names, count);
        }
        case Shape::MapGrid:
            return kind.kind == FileKind::Ground ? content::ground_map_text(version.grid)
                                                 : content::decor_map_text(version.grid);
        case Shape::Bitmap: break;
    }
    return {};
}

}  // namespace content_check::git
