#pragma once
// The entries of the spawn editor's monster list: a spawn's kind is the
// position of its entry, from 0 ("---нет---", no monster) to 32.

#include <QString>

#include <vector>

namespace spawn_editor {

const std::vector<QString>& monster_entries();

}  // namespace spawn_editor
