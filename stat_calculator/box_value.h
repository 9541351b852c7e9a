#pragma once
// The integer that an input or result box shows, read from its text at the
// moment of asking.

#include "ui/edit.h"

#include <cstdint>

namespace stat_calculator {

// A text that is not an integer raises runtime::EConvertError
// "'<text>' is not a valid integer value".
std::int32_t box_value(const ui::TEdit& box);

}  // namespace stat_calculator
