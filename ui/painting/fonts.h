#pragma once
// Fonts by family and pixel height, as the windows name them. The families
// the windows were designed with are mapped to metric-alike fonts that
// Debian ships.

#include <QColor>
#include <QFont>
#include <QString>

namespace ui {

// Maps the designed families to their stand-ins for every font made
// from now on.
void install_font_stand_ins();

// The family itself when it is installed, else its first installed
// stand-in.
QString installed_family(const char* family);

struct FontLook {
    const char* family = "MS Sans Serif";
    int pixel_height = 11;
    bool bold = false;
    QColor colour = Qt::black;
};

QFont make_font(const FontLook& look);

}  // namespace ui
