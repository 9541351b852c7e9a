#pragma once
// The lists that give an item's integers their meaning, in the order of
// their values, and how the two editions differ.

#include <vector>

namespace content {

enum class Edition { Full, Basic };

// Item types: field 3 holds position + 1.
std::vector<const char*> item_types(Edition edition);
// Qualities: field 6 holds position + 1.
std::vector<const char*> qualities(Edition edition);

// The ability catalogue of 50 texts (1 to 27 set, the rest empty); the
// ability boxes show texts 1 to 30 and an ability field holds the position.
inline constexpr int kItemAbilityCatalogueSize = 50;
inline constexpr int kItemAbilityEntries = 30;
const char* ability_catalogue_text(int number);  // number from 1

}  // namespace content
