/*
 * Builds the entries of the monster kind box once and hands out the same list on each call. An
 * entry's position is the kind that the form reads and sets, so the order matters: an insertion
 * shifts the kind of every entry after it.
 */
#include "monster_kinds.h"

namespace spawn_editor {

namespace {

std::vector<QString> make_entries() {
    std::vector<QString> entries{
        QStringLiteral("---нет---"),
        QStringLiteral("Зомби"),
        QStringLiteral("Скелет"),
        QStringLiteral("Призрак"),
        QStringLiteral("Спайдер"),
        QStringLiteral("Вампир"),
        QStringLiteral("Скорп"),
        QStringLiteral("///_КИБЕР_МАСТЕР_\\\\\\"),
        QStringLiteral("Песчаный голем"),
        QStringLiteral("[Алукард]"),
        QStringLiteral("Мумия"),
        QStringLiteral("[Онпирокс]"),
        QStringLiteral("Огнеход"),
        QStringLiteral("Огр"),
        QStringLiteral("Бес"),
        QStringLiteral("Череп"),
        QStringLiteral("Инфернал"),
        QStringLiteral("Рыцарь тьмы"),
        QStringLiteral("Надзиратель"),
    };
    // Positions 19 to 28 show the numbers 16 to 25; four empty entries end
    // the list.
    for (int position = 19; position <= 28; ++position) entries.push_back(QString::number(position - 3));
    // The worded entries take positions 0 to 18 and the numbers 19 to 28, so the blanks are 29 to
    // 32 and the list holds 33 entries.
    for (int i = 0; i < 4; ++i) entries.emplace_back();
    return entries;
}

}  // namespace

const std::vector<QString>& monster_entries() {
    static const std::vector<QString> entries = make_entries();
    return entries;
}

}  // namespace spawn_editor
