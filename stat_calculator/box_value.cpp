#include "box_value.h"

#include "runtime/exceptions.h"
#include "runtime/int_text.h"

#include <string>

namespace stat_calculator {

namespace {

std::int32_t value_of(const ui::TEdit& box) {
    std::string bytes;
    try {
        bytes = box.text();
    } catch (const runtime::ERefused&) {
        // A character outside the code page cannot be part of an integer:
        // the text is refused as any other that is not a number.
        throw runtime::EConvertError("'" + box.qtext().toStdString() + "' is not a valid integer value");
    }
    return runtime::str_to_int(bytes);
}

}  // namespace

std::int32_t box_value(const TLabelledBox& input) {
    try {
        return value_of(input.box);
    } catch (const runtime::EConvertError& failure) {
        throw failure.in_box(ui::box_named(input.label).toStdString());
    }
}

}  // namespace stat_calculator
