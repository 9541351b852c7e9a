#pragma once
// What a quest's conditions ask of the player and what its actions make
// the game do. A kind's code is its position in these lists, which are the
// entries of the window's kind selectors.

#include <array>

namespace content {

inline constexpr std::array<const char*, 4> kConditionKinds{
    "---нет----",
    "убить монстра",
    "найти предмет",
    "найти  точку на карте",
};

inline constexpr std::array<const char*, 11> kActionKinds{
    "---нет----",
    "открыть квест",
    "дать предмет",
    "дать опыт",
    "дать очки обучения",
    "перенести в локацию №",
    "переместить x",
    "переместить y",
    "исцелить хп",
    "исцелить ману ",
    "",
};

}  // namespace content
