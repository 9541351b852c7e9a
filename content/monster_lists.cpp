/*
 * Builds the list of ability texts, padded to a fixed length.
 */
#include "monster_lists.h"

namespace content {

std::vector<const char*> monster_abilities() {
    std::vector<const char*> list{
        "---нет----",
        "20% шанс страх",
        "20% шанс кровотечение",
        "вампиризм",
        "20% шанс сокрушающий удар",
        "20% шанс оглушение",
        "урон атакующему",
        "сожжение маны",
    };
    // Keeps the eight entries above and fills positions 8 to 24.
    list.resize(kMonsterAbilityCount, "-------");
    return list;
}

}  // namespace content
