#pragma once
// The entries of the spawn editor's monster list: a spawn's kind is the
// position of its entry, from 0 ("---нет---", no monster) to 32.

#include <string>
#include <vector>

namespace content {

// UTF-8 texts, as the list shows them.
const std::vector<std::string>& spawn_monster_kinds();

}  // namespace content
