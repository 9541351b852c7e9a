#pragma once
// Fonts by family and pixel height, as the windows name them. The families
// the windows were designed with are mapped to metric-alike fonts that
// Debian ships.

#include <QColor>
#include <QFont>
#include <QString>

namespace ui {

// Maps the designed families to their stand-ins and makes the windows'
// font the application's default. Needs the application object.
void install_fonts();

struct FontLook {
    const char* family = "MS Sans Serif";
    int pixel_height = 11;
    bool bold = false;
    QColor colour = Qt::black;
};

QFont make_font(const FontLook& look);

}  // namespace ui
