/*
 * Holds the texts of the editor's two lists and turns a ground list position into the code stored
 * in the map. The order of the entries is part of the map format: moving or inserting one changes
 * what saved codes mean.
 */
#include "map_lists.h"

namespace decor_editor {

const std::vector<QString>& decoration_entries() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The reserved entries hold positions 19 to 28.
    static const std::vector<QString> entries{
        QStringLiteral("---НЕТ----"),
        QStringLiteral("Решетка"),
        QStringLiteral("Гроб из металла"),
        QStringLiteral("Гроб из дерева"),
        QStringLiteral("Фонтан"),
        QStringLiteral("Сундук"),
        QStringLiteral("Черепа"),
        QStringLiteral("Крест"),
        QStringLiteral("Переход склеп\\пустыня"),
        QStringLiteral("Решётка"),
        QStringLiteral("Мост"),
        QStringLiteral("Песчаная крыша гор."),
        QStringLiteral("Песчаная крыша верт."),
        QStringLiteral("Песчаная крыша все"),
        QStringLiteral("Пальма"),
        QStringLiteral("Лестница вверх склеп"),
        QStringLiteral("Лестница вправо склеп"),
        QStringLiteral("Лестница вверх пустыня"),
        QStringLiteral("Лестница вправо пустыня"),
        QStringLiteral("зарезервировано 01"),
        QStringLiteral("зарезервировано 02"),
        QStringLiteral("зарезервировано 03"),
        QStringLiteral("зарезервировано 04"),
        QStringLiteral("зарезервировано 05"),
        QStringLiteral("зарезервировано 06"),
        QStringLiteral("зарезервировано 07"),
        QStringLiteral("зарезервировано 08"),
        QStringLiteral("зарезервировано 09"),
        QStringLiteral("зарезервировано 10"),
    };
    return entries;
}

const std::vector<QString>& ground_entries() {
    static const std::vector<QString> entries{
        QStringLiteral("Пустота\\вода"),
        QStringLiteral("Земля уровень 1"),
        QStringLiteral("Земля уровень 2"),
        QStringLiteral("Подьём"),
    };
    return entries;
}

std::int32_t ground_code_of_entry(int position) {
    constexpr int kRampEntry = 3;
    constexpr std::int32_t kRampCode = 9;
    // Positions 0 to 2 are their own codes and 3 gives 9. An entry put before the ramp would need
    // kRampEntry moved with it.
    return position == kRampEntry ? kRampCode : position;
}

}  // namespace decor_editor
