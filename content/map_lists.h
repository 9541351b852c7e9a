#pragma once
// The entries of the decoration editor's two lists, UTF-8 as the lists
// show them. A decoration's code is the position of its entry; a ground
// code is the position of its entry, except for the fourth entry, whose
// code is 9.

#include <array>
#include <cstdint>

namespace content {

inline constexpr std::array<const char*, 29> kDecorationEntries{
    "---НЕТ----",
    "Решетка",
    "Гроб из металла",
    "Гроб из дерева",
    "Фонтан",
    "Сундук",
    "Черепа",
    "Крест",
    "Переход склеп\\пустыня",
    "Решётка",
    "Мост",
    "Песчаная крыша гор.",
    "Песчаная крыша верт.",
    "Песчаная крыша все",
    "Пальма",
    "Лестница вверх склеп",
    "Лестница вправо склеп",
    "Лестница вверх пустыня",
    "Лестница вправо пустыня",
    "зарезервировано 01",
    "зарезервировано 02",
    "зарезервировано 03",
    "зарезервировано 04",
    "зарезервировано 05",
    "зарезервировано 06",
    "зарезервировано 07",
    "зарезервировано 08",
    "зарезервировано 09",
    "зарезервировано 10",
};

inline constexpr std::array<const char*, 4> kGroundEntries{
    "Пустота\\вода",
    "Земля уровень 1",
    "Земля уровень 2",
    "Подьём",
};

// The ground code of each entry of the ground list.
inline constexpr std::array<std::int32_t, 4> kGroundCodes{0, 1, 2, 9};

// The ground code stored for a ground list position (-1 for none stays -1).
std::int32_t ground_code_of_entry(int position);

}  // namespace content
