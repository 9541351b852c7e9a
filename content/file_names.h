#pragma once
// The fixed names of the suite's files in a content folder. (A map's
// files are named by its number: map_grid.h, spawn_list.h.)

namespace content {

inline constexpr const char* kItemsFile = "items_file.prf";
inline constexpr const char* kItemNamesFile = "items_name_file.prf";
inline constexpr const char* kLootFile = "loot_file.prf";
inline constexpr const char* kLootNamesFile = "loot_name_file.prf";
inline constexpr const char* kLootNamesCopyFile = "loot_name_file.cer";
inline constexpr const char* kMonstersFile = "mobs_file.prf";
inline constexpr const char* kMonsterNamesFile = "mobs_name_file.prf";
inline constexpr const char* kQuestsFile = "quest_attr.prf";
inline constexpr const char* kQuestNamesFile = "quest_name.prf";
inline constexpr const char* kQuestHintsFile = "quest_tip.prf";
inline constexpr const char* kTileSheetFile = "decor_block.bmp";

}  // namespace content
