#pragma once
// The lists that give a monster's rank and abilities their meaning, in the
// order of their values. Texts are UTF-8, as the window shows them.

#include <array>
#include <vector>

namespace content {

// Ranks: field 3 holds position + 1, 0 when none is chosen.
inline constexpr std::array<const char*, 4> kMonsterRanks{"Обычный", "Редкий", "Элитный", "Босс"};
inline constexpr int kMonsterRankOffset = 1;

// Abilities, one list shared by the five ability boxes: an ability field
// holds the bare position, -1 when none is chosen. Entry 0 is "no ability";
// entries 8 to 24 are free slots.
inline constexpr int kMonsterAbilityCount = 25;
std::vector<const char*> monster_abilities();

}  // namespace content
