#pragma once
// What closing a map editor with unsaved changes asks, and where its
// "Сохранить" saves: the map the changes were made on (the one last loaded
// whole or saved), whatever number the map box shows now; with no such
// map (nothing loaded or saved whole yet), the number in the box. The
// question names the files that Save writes.

#include "ui/edit.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// The number whose files the close question's "Сохранить" writes; the
// box's text raises ERefused for a character that no file name can hold.
std::string map_to_save_on_close(const std::optional<std::string>& edited_map, const TEdit& map_box);

// "<changes> карты 1 не сохранены. «Сохранить» запишет их в файлы …." or,
// without an edited map, "<changes> не сохранены. «Сохранить» запишет их в
// файлы …, по номеру 7 из поля «Карта №».". files_of gives the files a
// Save of a number writes, in its order. A number that no file can bear
// gets the plain question; its Save will say why.
QString map_close_question(const QString& changes, const std::optional<std::string>& edited_map,
                           const TEdit& map_box,
                           const std::function<std::vector<std::string>(const std::string&)>& files_of);

}  // namespace ui
