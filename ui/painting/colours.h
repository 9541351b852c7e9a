/*
 * Fixed opaque colours given as red, green and blue, each a single object shared by the whole
 * program. Some names hold equal values, such as clWindow, clWhite and clBtnHighlight, so
 * comparing cannot tell them apart.
 */
#pragma once
// The named colours of the windows.

#include <QColor>

namespace ui::colours {

inline const QColor clBtnFace{240, 240, 240};
inline const QColor clBtnShadow{160, 160, 160};
inline const QColor clBtnHighlight{255, 255, 255};
inline const QColor clWindow{255, 255, 255};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clNavy{0, 0, 128};
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clOlive{128, 128, 0};
inline const QColor clSilver{192, 192, 192};

}  // namespace ui::colours
