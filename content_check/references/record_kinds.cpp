/*
 * Translates between targets and the words a user types, through one table that both lookups and
 * the usage list walk, so a row added there reaches the three of them.
 */
#include "record_kinds.h"

#include <array>
#include <utility>

namespace content_check::references {

namespace {

using content::fields::Target;

// A target without a row gets "" from word_of, and the size in the type must grow with a new row.
constexpr std::array<std::pair<const char*, Target>, 7> kWords{{
    {"item", Target::Item},
    {"loot", Target::Loot},
    {"loot-name", Target::LootName},
    {"monster", Target::Monster},
    {"quest", Target::Quest},
    {"map", Target::Map},
    {"tile", Target::Tile},
}};

}  // namespace

std::optional<Target> target_named(std::string_view word) {
    for (const auto& [each, target] : kWords)
        if (word == each) return target;
    return std::nullopt;
}

const char* word_of(Target target) {
    for (const auto& [word, each] : kWords)
        if (each == target) return word;
    return "";
}

std::string target_words() {
    std::string text;
    for (const auto& [word, target] : kWords) text += (text.empty() ? "" : ", ") + std::string(word);
    return text;
}

}  // namespace content_check::references
