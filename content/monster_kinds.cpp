/*
 * Builds the spawn editor's monster list once and hands out that same list on every call.
 */
#include "monster_kinds.h"

namespace content {

namespace {

// A spawn stores the position, so inserting or reordering entries would change what existing
// spawns mean.
std::vector<std::string> make_entries() {
    std::vector<std::string> entries{
        "---нет---",
        "Зомби",
        "Скелет",
        "Призрак",
        "Спайдер",
        "Вампир",
        "Скорп",
        "///_КИБЕР_МАСТЕР_\\\\\\",
        "Песчаный голем",
        "[Алукард]",
        "Мумия",
        "[Онпирокс]",
        "Огнеход",
        "Огр",
        "Бес",
        "Череп",
        "Инфернал",
        "Рыцарь тьмы",
        "Надзиратель",
    };
    // Positions 19 to 28 show the numbers 16 to 25; four empty entries end
    // the list.
    for (int position = 19; position <= 28; ++position) entries.push_back(std::to_string(position - 3));
    // 19 named entries, 10 numbers and these 4 make 33, positions 0 to 32.
    for (int i = 0; i < 4; ++i) entries.emplace_back();
    return entries;
}

}  // namespace

const std::vector<std::string>& spawn_monster_kinds() {
    static const std::vector<std::string> entries = make_entries();
    return entries;
}

}  // namespace content
