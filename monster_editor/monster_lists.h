#pragma once
// The lists that give a monster's rank and abilities their meaning, in the
// order of their values. Texts are UTF-8, as the window shows them.

#include <array>
#include <vector>

namespace monster_editor {

// Ranks: field 3 holds position + 1, 0 when none is chosen.
inline constexpr std::array<const char*, 4> kRanks{"Обычный", "Редкий", "Элитный", "Босс"};
inline constexpr int kRankOffset = 1;

// Abilities, one list shared by the five ability boxes: an ability field
// holds the bare position, -1 when none is chosen. Entry 0 is "no ability";
// entries 8 to 24 are free slots.
inline constexpr int kAbilityCount = 25;
std::vector<const char*> abilities();

}  // namespace monster_editor
