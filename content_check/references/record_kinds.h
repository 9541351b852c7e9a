#pragma once
// The words by which the reference commands name what a number stands for:
// "item", "loot", "loot-name", "monster", "quest", "map" and "tile".

#include "content/fields.h"

#include <optional>
#include <string>
#include <string_view>

namespace content_check::references {

std::optional<content::fields::Target> target_named(std::string_view word);
const char* word_of(content::fields::Target target);
// Every word, as a usage message lists them: "item, loot, ...".
std::string target_words();

}  // namespace content_check::references
