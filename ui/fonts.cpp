#include "fonts.h"

#include <QStringList>

namespace ui {

void install_font_substitutes() {
    // Qt tries these in order when the family itself is not installed.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Palatino Linotype"),
                               {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"),
                                QStringLiteral("URW Palladio L"), QStringLiteral("DejaVu Serif")});
}

// The look's colour is left out, as a QFont has none; TEdit puts it in its palette.
QFont make_font(const FontLook& look) {
    QFont font(QString::fromLatin1(look.family));
    font.setPixelSize(look.pixel_height);
    font.setBold(look.bold);
    return font;
}

}  // namespace ui
