/*
 * Supplies the window's texts for an item's type, quality and abilities. Items store positions in
 * these lists, so reordering or removing an entry would change the meaning of saved records.
 */
#include "item_catalogue.h"

#include <array>

namespace content {

std::vector<const char*> item_types(Edition edition) {
    std::vector<const char*> types = {
        "Однор. оружие", "Двуручн. оружие", "Щит", "Шлем", "Нагрудник", "Кольцо",
        "Амулет", "Сундук", "Группа предметов", "Стрелк. оружие", "Хлам", "Посох",
    };
    // Appended last so that values 1 to 12 mean the same type in both editions; this entry takes
    // 13.
    if (edition == Edition::Full) types.push_back("Реликвия");
    return types;
}

std::vector<const char*> qualities(Edition edition) {
    std::vector<const char*> list = {"Обычное", "Высокое", "Редкое", "Элитное"};
    if (edition == Edition::Full) {
        list.push_back("Легендарное");
        list.push_back("Артефакт");
    }
    return list;
}

const char* ability_catalogue_text(int number) {
    static constexpr std::array<const char*, 27> kSet = {
        "---нет-----", "+Атака", "+Задержка атаки", "+Броня", "ID лута", "Сила", "Ловкость",
        "Разум", "Шанс блока", "Блок", "Рейтинг скорости", "Рейтинг крита", "Рейтинг уклонения",
        "Рейтинг атаки", "Рейтинг устойч.", "20% шанс сокр. удар", "20% шанс отравление",
        "20% шанс взрыв", "Вампиризм", "Огонь (урон в сек)", "Реген хп", "Реген маны", "Доп хп",
        "Доп мана", "Доп бег", "Энерговампир", "Дальность",
    };
    // Number 5 reads kSet[4], "ID лута", which an ability field stores as 4. Numbers outside 1 to
    // 27 give an empty text.
    if (number >= 1 && number <= static_cast<int>(kSet.size())) return kSet[static_cast<std::size_t>(number - 1)];
    return "";
}

}  // namespace content
