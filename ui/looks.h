#pragma once
// The looks that the table editors' windows share: the white captions in
// bold blue, the blue edit font, the combo font and entry height, and the
// credit label in the corner.

#include "ui/painting/colours.h"
#include "ui/painting/fonts.h"
#include "label.h"

namespace ui::looks {

// "MS Sans Serif", 11 pixels: the windows' own font, that of their buttons
// and lists.
inline const FontLook kWindowFont{"MS Sans Serif", 11};

// Captions: fixed size, white background, "MS Sans Serif" 13 pixels, bold,
// blue; the "+" between a value and its plus is centred.
inline const LabelLook kLabel{{"MS Sans Serif", 13, true, colours::clBlue}, colours::clWhite};
inline const LabelLook kCentredLabel{{"MS Sans Serif", 13, true, colours::clBlue}, colours::clWhite, true};

// Edit boxes: "MS Sans Serif" 13 pixels, blue.
inline const FontLook kEditFont{"MS Sans Serif", 13, false, colours::clBlue};

// Combo boxes: "MS Sans Serif" 13 pixels in the window text colour, with
// entries 16 pixels high in their drop-down lists.
inline const FontLook kComboFont{"MS Sans Serif", 13, false, colours::clWindowText};
inline constexpr int kComboEntryHeight = 16;

// The credit: "Palatino Linotype" 16 pixels, navy, on a transparent
// background, sized to its text.
inline const LabelLook kCreditLabel{{"Palatino Linotype", 16, false, colours::clNavy}, Qt::transparent, false, true};

}  // namespace ui::looks
