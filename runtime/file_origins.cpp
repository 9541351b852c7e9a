/*
 * Answers where a content file comes from, using one constant table of names and ready UTF-8
 * sentences. file_origin first looks for an exact fixed name, then tries the numbered rows, where
 * map_number_of cuts the number out of the name and with_map_number puts it into the sentence.
 * Names are compared byte by byte, so case matters, and a name that fits no row gives an empty
 * string.
 */
#include "file_origins.h"

#include "code_page.h"

#include <array>

namespace runtime {

namespace {

// A macro, not a function, because the pieces are joined as adjacent string literals at compile
// time; the argument must itself be a literal. The string_view in the table then refers to storage
// that lasts for the whole program.
#define SAVED_BY(editor) "Его пишет " editor " (кнопка «+» или «Сохранить»); образец — в папке sample репозитория."
#define MAP_SAVED_BY(editor)                                                                                  \
    "Его пишет " editor " (кнопка «Сохранить» при номере карты «{map}»); образец карты 1 — в папке sample " \
    "репозитория."

// The array takes its length from the rows, so a new row needs no count. Rows marked true match by
// the text before and after the number, and MAP_SAVED_BY gives them the "{map}" mark to fill;
// fixed rows keep their whole name in the first member and leave the second empty.
constexpr std::array kContentFiles{
    TFileOrigin{"items_file.prf", "", false, SAVED_BY("редактор предметов")},
    TFileOrigin{"items_name_file.prf", "", false, SAVED_BY("редактор предметов")},
    TFileOrigin{"loot_file.prf", "", false, SAVED_BY("редактор лутов")},
    TFileOrigin{"loot_name_file.prf", "", false,
                "Его не пишет ни одна программа: создайте его в текстовом редакторе (по одному названию лута в "
                "строке, не больше 50 строк, кодировка Windows-1251) или скопируйте в него loot_name_file.cer, "
                "который записывает кнопка «OK» окна «Редактор названий»; образец — в папке sample репозитория."},
    TFileOrigin{"loot_name_file.cer", "", false,
                "Его пишет кнопка «OK» окна «Редактор названий» редактора лутов, но только поверх уже "
                "существующего: создайте его (подойдёт и пустой файл); образец — в папке sample репозитория."},
    TFileOrigin{"mobs_file.prf", "", false, SAVED_BY("редактор монстров")},
    TFileOrigin{"mobs_name_file.prf", "", false, SAVED_BY("редактор монстров")},
    TFileOrigin{"quest_attr.prf", "", false, SAVED_BY("редактор квестов")},
    TFileOrigin{"quest_name.prf", "", false, SAVED_BY("редактор квестов")},
    TFileOrigin{"quest_tip.prf", "", false, SAVED_BY("редактор квестов")},
    TFileOrigin{"decor_block.bmp", "", false,
                "Это лист плиток декораций, его не пишет ни одна программа: скопируйте decor_block.bmp из папки "
                "sample репозитория или нарисуйте свой скриптом tools/draw_tile_sheet.py."},
    TFileOrigin{"map0", ".prf", true, MAP_SAVED_BY("редактор декораций")},
    TFileOrigin{"dec_map0", ".prf", true, MAP_SAVED_BY("редактор декораций")},
    TFileOrigin{"mobs_map_file0", ".prf", true, MAP_SAVED_BY("редактор точек появления монстров")},
};

#undef SAVED_BY
#undef MAP_SAVED_BY

// The map number in a numbered file's name, if the name is one of its kind.
bool map_number_of(const TFileOrigin& file, std::string_view name, std::string_view& number) {
    // The length test keeps the two fixed parts from overlapping, so the subtraction below cannot
    // wrap round. "map001.prf" has 10 characters, 8 of them fixed, which leaves "01"; "map0.prf"
    // has exactly 8 and still matches, with an empty number.
    const std::size_t fixed = file.name_before_map_number.size() + file.name_after_map_number.size();
    if (name.size() < fixed || !name.starts_with(file.name_before_map_number) ||
        !name.ends_with(file.name_after_map_number))
        return false;
    // The number is a view into name, valid only while the caller's text lives. It is not checked
    // to be digits, and it is left untouched when the name does not match.
    number = name.substr(file.name_before_map_number.size(), name.size() - fixed);
    return true;
}

std::string with_map_number(std::string_view origin, std::string_view number) {
    std::string text(origin);
    constexpr std::string_view kMap = "{map}";
    // The number is cut from an 8-bit name while the sentence is UTF-8, hence the conversion. Only
    // the first "{map}" is replaced, so a sentence may hold the mark once.
    if (const std::size_t at = text.find(kMap); at != std::string::npos) text.replace(at, kMap.size(), ansi_to_utf8(number));
    return text;
}

}  // namespace

std::span<const TFileOrigin> content_files() { return kContentFiles; }

std::string file_origin(std::string_view file_name) {
    for (const TFileOrigin& file : kContentFiles)
        if (!file.numbered && file_name == file.name_before_map_number) return std::string(file.origin);
    for (const TFileOrigin& file : kContentFiles) {
        std::string_view number;
        if (file.numbered && map_number_of(file, file_name, number)) return with_map_number(file.origin, number);
    }
    return {};
}

}  // namespace runtime
