/*
 * Builds the ability texts in value order, so a text's position is the number a record stores.
 */
#include "monster_lists.h"

namespace monster_editor {

std::vector<const char*> abilities() {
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
    // Eight texts fill positions 0 to 7; resize adds 17 placeholders.
    list.resize(kAbilityCount, "-------");
    return list;
}

}  // namespace monster_editor
