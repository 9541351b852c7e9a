/*
 * Loads content files into memory together with what a rewrite of them would lose. The
 * TContentFiles constructor picks the files and sends each by its shape to read_records,
 * read_layer or read_lines. Tables and map layers pass through the checker for findings and then
 * through the programs' reader for their values; name lists are read once and checked line by
 * line. program_form goes the other way, from the held values to bytes. Tables have to be loaded
 * before their name lists, because a list's length can depend on its table's row count.
 */
#include "content_files.h"

#include "content_check/content_folder.h"
#include "content_check/map_layers.h"
#include "content_check/record_files.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "table_files/table_file.h"

#include <algorithm>
#include <stdexcept>

namespace content_check::references {

namespace {

using content::fields::FileKind;
using content::fields::Shape;
using content::fields::TFileKind;

constexpr int kSpawnFields = 5;  // x, y, kind, count, guard

// A file the program's reader stopped at, for a reason the checker's reader
// did not meet (a failing disk, a folder in its place): its own message.
void note_unreadable(TContentFile& file, const runtime::Exception& failure) {
    file.readable = false;
    // An error found earlier already explains the failure, so the reader's message is added just
    // when there is none; a warning does not count. A file that passes here thus has at least one
    // error among its findings.
    const bool told = std::any_of(file.findings.begin(), file.findings.end(),
                                  [](const TDiagnostic& d) { return d.severity == Severity::Error; });
    if (!told)
        file.findings.push_back({file.name, 1, 0, Severity::Error,
                                 {std::string("файл не читается: ") + failure.what(),
                                  std::string("the file cannot be read: ") + failure.what()}});
}

void read_records(TContentFile& file) {
    const TFileKind& kind = *file.kind;
    TReport report;
    const TTableContent seen = check_table_file(report, {file.name, kind.capacity, kind.width, kind.fields_written});
    // Taken over before the return below, so that a file the checker could not read still tells
    // why, with readable left false.
    file.findings = report.diagnostics();
    // What it holds is unknown: no reader may stand in for the other.
    if (report.could_not_read(file.name)) return;
    table_files::TRecordTable table(kind.capacity, kind.width);
    try {
        table_files::read_table(file.name, table);
        // Set after the read has returned without raising. The checker's findings do not withdraw
        // it, except for a spawn list below.
        file.readable = true;
    } catch (const runtime::Exception& failure) {
        note_unreadable(file, failure);
        return;
    }
    if (kind.shape == Shape::SpawnList) {
        // The spawn editor takes the values a short line lacks from the line
        // before; a table's reader leaves them 0. Only a spawn file the
        // checker finds nothing in reads alike both ways.
        for (int r = 1; r <= table.count(); ++r)
            if (const auto* values = seen.record(r); values && static_cast<int>(values->size()) < kSpawnFields)
                file.findings.push_back({file.name, TTableContent::line_of(r), 0, Severity::Error,
                                         {"в строке " + num(static_cast<long long>(values->size())) +
                                              " полей из 5: недостающие редактор берёт из предыдущей строки",
                                          "the line holds " + num(static_cast<long long>(values->size())) +
                                              " of 5 fields: the editor takes the missing ones from the line before"}});
        // Here a warning is enough to make the file unreadable, as well as an error. Its rows are
        // still filled in below, so a caller must look at readable before relying on them.
        file.readable = file.findings.empty();
    }
    // The rows come from the program's table and not from the checker's values: a skipped record
    // still gets a row, and each row has the full width. The number of rows is therefore the
    // table's count, which the name lists depend on.
    for (int r = 1; r <= table.count(); ++r) {
        std::vector<std::int32_t>& row = file.rows.emplace_back(static_cast<std::size_t>(kind.width));
        for (int f = 1; f <= kind.width; ++f) row[static_cast<std::size_t>(f - 1)] = table.cell(r, f);
    }
}

void read_layer(TContentFile& file) {
    try {
        // A number that would lead out of the folder opens no file.
        content::check_map_number(file.map_number);
    } catch (const runtime::Exception& failure) {
        note_unreadable(file, failure);
        return;
    }
    TReport report;
    // The checker needs the width of a cell's code, which differs by kind and comes from the
    // catalogue entry.
    check_map_layer(report, file.name, static_cast<std::size_t>(file.kind->code_width));
    file.findings = report.diagnostics();
    if (report.could_not_read(file.name)) return;
    try {
        // The constructor sends just the map grids here, so a kind other than Ground is read as a
        // decor map.
        if (file.kind->kind == FileKind::Ground) content::read_ground_map(file.map_number, file.grid);
        else content::read_decor_map(file.map_number, file.grid);
        file.readable = true;
    } catch (const runtime::Exception& failure) {
        note_unreadable(file, failure);
    }
}

// What a rewrite would lose of a name's line: the text after a byte 26,
// which a read drops, and a CR inside it.
void check_kept_line(TContentFile& file, int k, std::string_view raw) {
    // Positions in the messages count from 1, those of find from 0.
    const auto at = [](std::size_t position) { return num(static_cast<long long>(position) + 1); };
    if (const auto end = raw.find('\x1A'); end != std::string_view::npos)
        file.findings.push_back({file.name, k, 0, Severity::Error,
                                 {"байт 26 в позиции " + at(end) +
                                      ": программы читают строку только до него, и остальное пропадёт",
                                  "byte 26 at position " + at(end) +
                                      ": the programs read the line only up to it, and the rest would be lost"}});
    // A CR as the last byte belongs to the line's end: in "ab" plus CR it is at index 2 of 3 bytes
    // and passes. In "a", CR, "b" it is at index 1, and position 2 is reported. Looking at the
    // first CR is enough, since a second one after it means that the first does not end the line.
    if (const auto cr = raw.find('\r'); cr != std::string_view::npos && cr + 1 < raw.size())
        file.findings.push_back({file.name, k, 0, Severity::Error,
                                 {"байт CR в позиции " + at(cr) + " не в конце строки: программы его пропускают",
                                  "a CR byte at position " + at(cr) + " that does not end the line: the programs drop it"}});
}

void read_lines(TContentFile& file, std::optional<int> table_count) {
    std::vector<std::string> raw_lines;
    try {
        // What a command rewrites is what it read: a save over it is checked
        // against this read (runtime/seen_files.h).
        runtime::TextFileReader reader(file.name, runtime::ReadKind::ForTheWindow);
        while (!reader.at_end()) raw_lines.emplace_back(reader.read_raw_line());
        file.readable = true;
    } catch (const runtime::Exception& failure) {
        note_unreadable(file, failure);
        return;
    }
    const int in_file = static_cast<int>(raw_lines.size());
    const int kept = kept_lines(*file.kind, table_count, in_file);
    for (int k = 1; k <= std::max(kept, in_file); ++k) {
        const std::string raw = k <= in_file ? raw_lines[static_cast<std::size_t>(k - 1)] : std::string();
        if (k <= kept) {
            check_kept_line(file, k, raw);
            file.lines.push_back(runtime::line_text(raw));
        } else if (!runtime::line_text(raw).empty()) {
            file.findings.push_back({file.name, k, 0, Severity::Error,
                                     {"строка " + num(k) + " не читается: программы держат строк " + num(kept) +
                                          ", и при переписывании она пропадёт",
                                      "line " + num(k) + " is not read: the programs keep " + num(kept) +
                                          " lines, and a rewrite would lose it"}});
        }
    }
}

}  // namespace

// The count of the table comes first, then a fixed number of written lines, then the limit on
// reading. A table_count given for a kind of the last two sorts has no effect.
int kept_lines(const TFileKind& names, std::optional<int> table_count, int lines_in_file) {
    if (names.lines_written == content::fields::kAsManyAsTheCount) return table_count.value_or(lines_in_file);
    if (names.lines_written > 0) return names.lines_written;
    // With lines_read at 10, a file of 7 lines keeps 7 and one of 12 keeps 10; a lines_read of 0
    // sets no limit.
    return names.lines_read > 0 ? std::min(lines_in_file, names.lines_read) : lines_in_file;
}

std::string TContentFile::program_form() const {
    switch (kind->shape) {
        case Shape::RecordTable:
        case Shape::SpawnList: {
            table_files::TRecordTable table(kind->capacity, kind->width);
            // The count is taken from the rows as they are now, so an edit that inserts or erases
            // a row has no separate count to update.
            table.set_count(static_cast<std::int32_t>(rows.size()));
            for (std::size_t r = 0; r < rows.size(); ++r)
                for (std::size_t f = 0; f < rows[r].size(); ++f)
                    table.set_cell(static_cast<int>(r) + 1, static_cast<int>(f) + 1, rows[r][f]);
            return table_files::table_file_text(table, kind->fields_written);
        }
        case Shape::MapGrid:
            return kind->kind == FileKind::Ground ? content::ground_map_text(grid) : content::decor_map_text(grid);
        case Shape::NameList: {
            runtime::TextFileBuilder text;
            for (const std::string& line : lines) text.write_line(line);
            return text.take();
        }
        case Shape::Bitmap: break;
    }
    // A bitmap gets here by the break above. The constructor never loads one, so this means that a
    // caller built such an entry itself.
    throw std::logic_error("no program writes the tile sheet");
}

TContentFiles::TContentFiles(const std::set<FileKind>& kinds, const std::optional<std::string>& only_map) {
    std::set<FileKind> wanted = kinds;
    for (const FileKind kind : kinds) {
        const TFileKind& names = content::fields::file_kind(kind);
        // Without its table such a list could not be measured, so the table is loaded even if the
        // caller did not ask for it, and it then appears in all() too.
        if (names.names_of && names.lines_written == content::fields::kAsManyAsTheCount) wanted.insert(*names.names_of);
    }
    const bool wants_maps = std::any_of(wanted.begin(), wanted.end(), [](FileKind kind) {
        return content::fields::file_kind(kind).is_map_file();
    });
    std::vector<std::string> map_numbers;
    // A given map number replaces the listing of the folder, which is otherwise made just when a
    // map kind is wanted.
    if (only_map) map_numbers.push_back(*only_map);
    else if (wants_maps) map_numbers = list_content_folder().map_numbers;

    // The catalogue lists a table before the name lists of its records.
    for (const TFileKind& kind : content::fields::file_kinds()) {
        if (!wanted.count(kind.kind) || kind.shape == Shape::Bitmap) continue;
        // A kind without maps goes through the loop once with an empty number, which is also the
        // default that find looks for.
        const std::vector<std::string> numbers = kind.is_map_file() ? map_numbers : std::vector<std::string>{""};
        for (const std::string& number : numbers) {
            const std::string name = kind.file_name_for(number);
            // A file that is not there gets no entry, so find returns nullptr for it, unlike for a
            // file that is there but unreadable.
            if (!runtime::file_exists(name)) continue;
            TContentFile file;
            // Just the address of the catalogue entry is kept, so the entry must outlive this
            // object.
            file.kind = &kind;
            file.name = name;
            file.map_number = number;
            switch (kind.shape) {
                case Shape::RecordTable:
                case Shape::SpawnList: read_records(file); break;
                case Shape::MapGrid: read_layer(file); break;
                case Shape::NameList: {
                    std::optional<int> count;
                    if (kind.names_of)
                        if (const TContentFile* table = find(*kind.names_of); table && table->readable)
                            count = static_cast<int>(table->rows.size());
                    read_lines(file, count);
                    break;
                }
                case Shape::Bitmap: break;
            }
            // Unreadable files are added as well, with their findings. Adding can move the earlier
            // entries, so a pointer from find does not outlast this call.
            files_.push_back(std::move(file));
        }
    }
}

namespace {

// One search serves both forms of find. The return type is taken from files.front() without
// calling it, so it is const for a const vector, and an empty vector does no harm.
template <typename Files>
auto find_in(Files& files, FileKind kind, const std::string& map_number) -> decltype(&files.front()) {
    const auto found = std::find_if(files.begin(), files.end(), [&](const TContentFile& file) {
        return file.kind->kind == kind && file.map_number == map_number;
    });
    return found == files.end() ? nullptr : &*found;
}

}  // namespace

TContentFile* TContentFiles::find(FileKind kind, const std::string& map_number) {
    return find_in(files_, kind, map_number);
}

const TContentFile* TContentFiles::find(FileKind kind, const std::string& map_number) const {
    return find_in(files_, kind, map_number);
}

}  // namespace content_check::references
