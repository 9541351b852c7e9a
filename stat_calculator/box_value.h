#pragma once
// The integer that an input or result box shows, read from its text at the
// moment of asking.

#include "ui/edit.h"
#include "ui/label.h"

#include <cstdint>

namespace stat_calculator {

// A box and the label that names it beside it.
struct TLabelledBox {
    const ui::TEdit& box;
    const ui::TLabel& label;
};

// A text that is not an integer raises runtime::EConvertError
// "'<text>' is not a valid integer value", with a second line naming the
// box by its label.
std::int32_t box_value(const TLabelledBox& input);

}  // namespace stat_calculator
