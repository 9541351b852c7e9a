/*
 * Turns the name of a content file into a finished sentence on where it comes from, out of one
 * constant table of names and text templates. A lookup tries the fixed names by equality, then the
 * numbered ones by prefix and suffix. The matching template first keeps or loses its bracketed
 * sample parts and then has its placeholders filled in. The sample folder is state of the whole
 * process, set beforehand by the caller; while it is empty, the bracketed parts are left out.
 */
#include "file_origins.h"

#include "code_page.h"
#include "file_messages.h"
#include "program_names.h"

#include <array>

namespace runtime {

namespace {

// The bracket opens before the semicolon and closes before the full stop, so the sentence ends
// properly whether the sample part is kept or dropped.
#define SAVED_BY "Его пишет «{writer}» (кнопка «+» или «Сохранить»)[; образец — в папке {sample}]."
#define MAP_SAVED_BY \
    "Его пишет «{writer}» (кнопка «Сохранить» при номере карты «{map}»)[; образец карты 1 — в папке {sample}]."

// A fixed name stands whole in the first field, with the second left empty. A row whose text has
// no "{writer}" leaves the writer out.
constexpr std::array kContentFiles{
    TFileOrigin{"items_file.prf", "", false, SAVED_BY, program_names::item_editor},
    TFileOrigin{"items_name_file.prf", "", false, SAVED_BY, program_names::item_editor},
    TFileOrigin{"loot_file.prf", "", false, SAVED_BY, program_names::loot_editor},
    TFileOrigin{"loot_name_file.prf", "", false,
                "Его не пишет ни одна программа: создайте его в текстовом редакторе (по одному названию лута в "
                "строке, не больше 50 строк, кодировка Windows-1251) или скопируйте в него loot_name_file.cer, "
                "который записывает кнопка «OK» окна «Редактор названий»[; образец — в папке {sample}]."},
    TFileOrigin{"loot_name_file.cer", "", false,
                "Его пишет кнопка «OK» окна «Редактор названий» программы «{writer}», но только поверх уже "
                "существующего: создайте его (подойдёт и пустой файл)[; образец — в папке {sample}].",
                program_names::loot_editor},
    TFileOrigin{"mobs_file.prf", "", false, SAVED_BY, program_names::monster_editor},
    TFileOrigin{"mobs_name_file.prf", "", false, SAVED_BY, program_names::monster_editor},
    TFileOrigin{"quest_attr.prf", "", false, SAVED_BY, program_names::quest_editor},
    TFileOrigin{"quest_name.prf", "", false, SAVED_BY, program_names::quest_editor},
    TFileOrigin{"quest_tip.prf", "", false, SAVED_BY, program_names::quest_editor},
    TFileOrigin{"decor_block.bmp", "", false,
                "Это лист плиток декораций, его не пишет ни одна программа: [скопируйте лист примера командой "
                "{copy_tile_sheet} или ]нарисуйте свой (один ряд плиток 15 × 15 точек, плитка d — рисунок "
                "декорации d)."},
    TFileOrigin{"map0", ".prf", true, MAP_SAVED_BY, program_names::decor_editor},
    TFileOrigin{"dec_map0", ".prf", true, MAP_SAVED_BY, program_names::decor_editor},
    TFileOrigin{"mobs_map_file0", ".prf", true, MAP_SAVED_BY, program_names::spawn_editor},
};

#undef SAVED_BY
#undef MAP_SAVED_BY

// A local static is built on first use, so the folder can be set or read even while other static
// objects are still being constructed.
std::string& sample_folder() {
    static std::string folder;
    return folder;
}

// The map number in a numbered file's name, if the name is one of its kind.
bool map_number_of(const TFileOrigin& file, std::string_view name, std::string_view& number) {
    // The length test comes first because name.size() - fixed is unsigned and would wrap for a
    // shorter name.
    const std::size_t fixed = file.name_before_map_number.size() + file.name_after_map_number.size();
    if (name.size() < fixed || !name.starts_with(file.name_before_map_number) ||
        !name.ends_with(file.name_after_map_number))
        return false;
    // For "map0" and ".prf" the fixed part is 8 characters, so "map012.prf" with its 10 gives "12"
    // and "map0.prf" gives an empty number. The characters are not checked to be digits.
    number = name.substr(file.name_before_map_number.size(), name.size() - fixed);
    return true;
}

void replace_all(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the placeholder
    // itself is not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// A path as one word of a shell command, quoted where the shell would read
// any of its characters otherwise.
std::string shell_word(const std::string& path) {
    // An empty path is not plain: unquoted it would vanish from the command, quoted it stays a
    // word of its own.
    const bool plain = !path.empty() && path.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                               "0123456789_-+=.,/:@%") == std::string::npos;
    if (plain) return path;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the path closes the quoting, adds
    // an escaped quote and opens it again: It's becomes 'It'\''s'.
    for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The origin with its sample parts kept (without their brackets) or dropped.
std::string with_sample_parts(std::string_view origin, bool keep) {
    std::string text;
    bool in_part = false;
    for (const char c : origin) {
        if (c == '[' || c == ']') {
            // One flag is enough as the parts do not nest: a closing bracket ends the part,
            // whatever came before it.
            in_part = c == '[';
            continue;
        }
        if (!in_part || keep) text += c;
    }
    return text;
}

std::string origin_text(const TFileOrigin& file, std::string_view map_number) {
    const std::string& sample = sample_folder();
    // Parts are cut before anything is filled in, so brackets in a folder's path or a map number
    // are kept as text.
    std::string text = with_sample_parts(file.origin, !sample.empty());
    replace_all(text, "{writer}", file.writer);
    // Without a sample both placeholders are already gone, since the table uses them only inside
    // bracketed parts.
    if (!sample.empty()) {
        replace_all(text, "{sample}", "«" + sample + "»");
        replace_all(text, "{copy_tile_sheet}",
                    "cp " + shell_word(sample + "/decor_block.bmp") + " " + shell_word(working_folder() + "/"));
    }
    replace_all(text, "{map}", ansi_to_utf8(map_number));  // last: the number is the user's text
    return text;
}

}  // namespace

std::span<const TFileOrigin> content_files() { return kContentFiles; }

void set_sample_folder(std::string folder) { sample_folder() = std::move(folder); }

std::string file_origin(std::string_view file_name) {
    // The comparison is by exact bytes, so a name in another letter case is no content file.
    for (const TFileOrigin& file : kContentFiles)
        if (!file.numbered && file_name == file.name_before_map_number) return origin_text(file, {});
    // No numbered prefix is the start of another, so at most one of these rows can match.
    for (const TFileOrigin& file : kContentFiles) {
        std::string_view number;
        if (file.numbered && map_number_of(file, file_name, number)) return origin_text(file, number);
    }
    return {};
}

}  // namespace runtime
