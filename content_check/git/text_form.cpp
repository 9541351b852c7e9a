/*
 * Turns the bytes of a content file into lines of text for git diff, choosing the form by the file
 * kind's shape. text_form first sets apart empty files and files with conflict marks, then hands
 * the bytes to the form for tables, name lists or maps. Each form walks the file with one
 * TRawLines, whose next() has to come before the calls that tell of the line just read. Tables and
 * maps are read into values, the values are written again as the programs would, and a difference
 * from the file's bytes is added as a note. Lines that cannot be read are shown as bytes.
 */
#include "text_form.h"

#include "record_words.h"

#include "content/map_grid.h"
#include "content_check/report.h"
#include "runtime/int_text.h"
#include "runtime/merge_conflict.h"
#include "runtime/text_file.h"
#include "table_files/record_line.h"
#include "table_files/table_file.h"

#include <optional>
#include <vector>

namespace content_check::git {

namespace {

using content::TMapGrid;
using content::fields::Shape;
using content::fields::TFileKind;

// A line's bytes in «», whole, control characters made visible.
std::string shown_bytes(std::string_view bytes) { return in_quotes(visible_text(bytes)); }

// A text in both languages, picked at once.
struct TSay {
    bool english;
    const char* operator()(const char* ru, const char* en) const { return english ? en : ru; }
};

// The lines of a file with their bytes as they are.
class TRawLines {
public:
    explicit TRawLines(std::string_view bytes) : bytes_(bytes) {}
    // After a last line without LF, at_ is one past the size, so the test is >= and not ==. A file
    // that ends in LF has no empty line after it.
    bool at_end() const noexcept { return at_ >= bytes_.size(); }
    // Counts the calls of next(), so it is the number, from 1, of the line read last.
    int number() const noexcept { return number_; }
    // The next line's bytes without its LF (its CR kept).
    std::string_view next() {
        ++number_;
        // at_ may be past the size here, and substr would throw for that. A call after the end
        // gives an empty line without an end instead.
        if (at_end()) {
            raw_ = {};
            ended_ = false;
            return raw_;
        }
        const std::size_t end = bytes_.find('\n', at_);
        ended_ = end != std::string_view::npos;
        const std::size_t stop = ended_ ? end : bytes_.size();
        raw_ = bytes_.substr(at_, stop - at_);
        // Steps over the LF, or past the end when there was none, which is what makes at_end()
        // true.
        at_ = stop + 1;
        return raw_;
    }
    // The last line's bytes without the CR of its CR LF.
    std::string_view bare() const { return ended_ && raw_.ends_with('\r') ? raw_.substr(0, raw_.size() - 1) : raw_; }
    // What the text form tells of the last line's end, when it is not the
    // CR LF the programs write.
    std::string end_note(TSay say) const {
        // Checked before the CR: a file that stops after "5\r" has no line end at all, and its CR
        // is then part of the bytes that bare() gives.
        if (!ended_) return say(" [нет конца строки]", " [no line end]");
        if (!raw_.ends_with('\r')) return say(" [конец строки LF]", " [LF line end]");
        return {};
    }
    // The line's bytes beside what the form shows, when the programs would
    // write that differently.
    std::string bytes_note(std::string_view written, TSay say) const {
        // `written` is the line as a program would save the values read from it. For a count line
        // "01" it is "1", so the note gives «01»; for "1" there is none.
        if (bare() == written) return {};
        return say(" [в файле: ", " [in the file: ") + shown_bytes(bare()) + "]";
    }

private:
    // A view, not a copy: the file's bytes have to outlive this object and the views it hands out.
    std::string_view bytes_;
    std::size_t at_ = 0;
    std::string_view raw_;
    bool ended_ = false;
    int number_ = 0;
};

// say() returns one of the two pointers without copying, and the pointer is into the kind's own
// label; the returned string is the copy.
std::string label_of(const TFileKind& kind, TSay say) { return say(kind.label.ru.c_str(), kind.label.en.c_str()); }

void rest_as_bytes(TRawLines& lines, const char* ru, const char* en, TSay say, std::string& out) {
    while (!lines.at_end()) {
        lines.next();
        out += say(ru, en) + std::to_string(lines.number()) + ": " + shown_bytes(lines.bare()) + lines.end_note(say) +
               "\n";
    }
}

// A record line's values, as far as they are all integers.
std::optional<std::vector<std::int32_t>> record_values(std::string_view text) {
    std::vector<std::int32_t> values;
    bool failed = false;
    // The callback's result tells the walk whether to go on, so it ends at the first value that is
    // not an integer.
    table_files::for_each_field_text(text, [&](std::string_view value_text) {
        const auto value = runtime::try_str_to_int(value_text);
        if (!value)
            failed = true;
        else
            values.push_back(*value);
        return !failed;
    });
    // The values before the bad one are dropped: "1,2,x," gives nothing, not 1 and 2. A line
    // without values is no failure and gives an empty list.
    if (failed) return std::nullopt;
    return values;
}

std::string record_line(const TFileKind& kind, int r, TRawLines& lines, const TNamesAtHand& names, TSay say) {
    // next() comes first, since bare() and bytes_note() below speak of the line it has read.
    const std::string text = runtime::line_text(lines.next());
    const std::string prefix = std::to_string(r);
    // Asked before the values are read, as such a line need not hold integers. The position of the
    // "!" is the record's own number, so prefix is used for both: "2!,0," as record 2 has it at
    // position 2.
    if (table_files::is_skipped_line(text, r))
        return prefix + say(": (пропускается: «!» в позиции ", ": (skipped: \"!\" at position ") + prefix + ") " +
               shown_bytes(lines.bare());
    const auto values = record_values(text);
    if (!values) return prefix + say(": (не читается) ", ": (not read) ") + shown_bytes(lines.bare());
    std::string line = prefix;
    // A record without a name is "2:", one with a name is "1 «Зомби»:".
    if (const std::string name = names.record_name(kind, r, *values); !name.empty()) line += " " + in_quotes(name);
    line += ":";
    // Goes by the values in the line, not by the fields of the kind. A short line shows what it
    // has, and a value beyond the known fields is still shown, as "field N".
    for (std::size_t k = 1; k <= values->size(); ++k) {
        const int position = static_cast<int>(k);
        const content::fields::TField* field = kind.field(position);
        const std::string label = field ? say(field->label.ru.c_str(), field->label.en.c_str())
                                        : say("поле ", "field ") + std::to_string(position);
        // All the values are passed along, not this one alone, since what an id names can depend
        // on another field, as in quests.
        line += (k == 1 ? " " : "; ") + label + "=" + value_words(kind, position, *values, names, say.english);
    }
    if (values->empty()) line += say(" (пусто)", " (empty)");
    // The values are formatted back into a line and compared with the file's. In
    // "+240,120,1,2,0,7" both the plus sign and the 7 after the last comma are lost in reading,
    // and this note is what still tells them.
    return line + lines.bytes_note(table_files::format_record_line(*values), say);
}

std::string records_form(const TFileKind& kind, std::string_view bytes, const TNamesAtHand& names, TSay say) {
    TRawLines lines(bytes);
    std::string out = label_of(kind, say) + ": ";
    const auto count = runtime::try_str_to_int(runtime::line_text(lines.next()));
    // Without a count nobody can say where the records end, so the other lines are shown as bytes.
    if (!count) {
        out += shown_bytes(lines.bare()) + say(" (не число)", " (not a number)") + lines.end_note(say) + "\n";
        rest_as_bytes(lines, "строка ", "line ", say, out);
        return out;
    }
    out += std::to_string(*count) + lines.bytes_note(runtime::int_to_str(*count), say) + lines.end_note(say) + "\n";
    // A count of 0 or less runs no turn, and all further lines are told as standing after the
    // records.
    for (int r = 1; r <= *count; ++r) {
        if (lines.at_end()) {
            // The missing records are told in one line and the loop ends, so a large wrong count
            // does not fill the diff. With count 5 and two records this is "3-5: (no line)"; when
            // just the last is missing, "3: (no line)".
            out += std::to_string(r) + (r == *count ? "" : "-" + std::to_string(*count)) +
                   say(": (нет строки)", ": (no line)") + "\n";
            break;
        }
        out += record_line(kind, r, lines, names, say);
        out += lines.end_note(say) + "\n";
    }
    rest_as_bytes(lines, "после записей, строка ", "after the records, line ", say, out);
    return out;
}

std::string names_form(const TFileKind& kind, std::string_view bytes, TSay say) {
    TRawLines lines(bytes);
    std::string out = label_of(kind, say) + "\n";
    while (!lines.at_end()) {
        lines.next();
        // In a name list there is no count line, so the line number is the number of the name.
        out += std::to_string(lines.number()) + ": " + visible_text(lines.bare()) + lines.end_note(say) + "\n";
    }
    return out;
}

std::string grid_form(const TFileKind& kind, std::string_view bytes, TSay say) {
    // How many digits each cell takes in a row: cell x is cut from the text by this width.
    const auto width = static_cast<std::size_t>(kind.code_width);
    TRawLines lines(bytes);
    std::string out = label_of(kind, say) + "\n";
    for (int y = 1; y <= TMapGrid::kSide; ++y) {
        if (lines.at_end()) {
            out += std::to_string(y) + (y == TMapGrid::kSide ? "" : "-" + std::to_string(TMapGrid::kSide)) +
                   say(": (нет строки)", ": (no line)") + "\n";
            break;
        }
        const std::string text = runtime::line_text(lines.next());
        // The same codes are collected twice: `cells` with spaces between them for the reader,
        // `written` without, to compare with the file's row.
        std::string cells, written;
        bool read = true;
        for (int x = 1; x <= TMapGrid::kSide && read; ++x) {
            const auto code = runtime::try_str_to_int(content::map_cell_text(text, width, x));
            if (!code) {
                read = false;
                break;
            }
            std::string code_text = runtime::int_to_str(*code);
            // The number lost its leading zeros in reading, so a 0 in a map of two digits a cell
            // has to become 00 again. Without this each such row would be noted as written
            // otherwise.
            if (code_text.size() < width) code_text.insert(0, width - code_text.size(), '0');
            cells += (x == 1 ? "" : " ") + code_text;
            written += code_text;
        }
        out += std::to_string(y) + ": ";
        // When one cell fails, the cells read before it are dropped and the row is given as its
        // bytes. A row longer than the map reads well, and its tail shows up in the note, since
        // `written` does not have it.
        if (read)
            out += cells + lines.bytes_note(written, say);
        else
            out += say("(не читается) ", "(not read) ") + shown_bytes(lines.bare());
        out += lines.end_note(say) + "\n";
    }
    rest_as_bytes(lines, "после карты, строка ", "after the map, line ", say, out);
    return out;
}

// A file with git's conflict marks holds two versions at once, which no
// program reads: its lines as they are, by their numbers in the file.
std::string conflict_form(const TFileKind& kind, std::string_view bytes, int first_mark, TSay say) {
    std::string out = label_of(kind, say) +
                      say(": конфликт слияния git, метки со строки ", ": a git merge conflict, marks from line ") +
                      std::to_string(first_mark) +
                      say("; строки файла как есть:\n", "; the file's lines as they are:\n");
    for (TRawLines lines(bytes); !lines.at_end();) {
        lines.next();
        // A bar stands after the number here, not the colon of a name list or an unnamed record,
        // so these lines are not mistaken for either.
        out += std::to_string(lines.number()) + "| " + visible_text(lines.bare()) + lines.end_note(say) + "\n";
    }
    return out;
}

}  // namespace

std::string text_form(const TFileKind& kind, std::string_view bytes, const TNamesAtHand& names, bool english) {
    const TSay say{english};
    // An empty name list goes on to names_form, which gives the label alone: a list with no names
    // is not told as something special.
    if (bytes.empty() && kind.shape != Shape::NameList)
        return label_of(kind, say) + say(": (пустой файл)", ": (empty file)") + "\n";
    // Comes before the choice by shape, since the forms below would count a mark as a record or a
    // name. A bitmap is left out, as its bytes are not lines of text.
    if (const auto mark = runtime::first_merge_conflict_line(bytes); mark && kind.shape != Shape::Bitmap)
        return conflict_form(kind, bytes, *mark, say);
    switch (kind.shape) {
        case Shape::RecordTable:
        case Shape::SpawnList: return records_form(kind, bytes, names, say);
        case Shape::NameList: return names_form(kind, bytes, say);
        case Shape::MapGrid: return grid_form(kind, bytes, say);
        case Shape::Bitmap: break;
    }
    return label_of(kind, say) + "\n";  // a picture: the show command refuses it
}

}  // namespace content_check::git
