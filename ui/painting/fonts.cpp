#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <map>
#include <vector>
#include <string>

namespace ui {

namespace {

// The metric-alike stand-ins for the families the windows were designed
// with, best first.
const std::map<std::string, QStringList>& stand_ins() {
    static const std::map<std::string, QStringList> families{
        {"MS Sans Serif",
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("DejaVu Sans")}},
        {"Palatino Linotype",
         {QStringLiteral("P052"), QStringLiteral("TeX Gyre Pagella"), QStringLiteral("URW Palladio L"),
          QStringLiteral("DejaVu Serif")}},
    };
    return families;
}

}  // namespace

// The family itself when it is installed, else its first installed
// stand-in. Looked up once per family: a font asked for by a family that
// is not installed makes Qt ask fontconfig for a sorted list of every
// fallback, for each size and weight, which costs more than the rest of
// opening a window.
QString installed_family(const char* family) {
    static std::map<std::string, QString> chosen;
    const auto known = chosen.find(family);
    if (known != chosen.end()) return known->second;

    const QString name = QString::fromLatin1(family);
    QString result = name;
    // Families that come from more than one foundry are listed once for
    // each, as "Family [Foundry]".
    QStringList installed = QFontDatabase::families();
    for (QString& entry : installed) {
        const qsizetype foundry = entry.indexOf(QLatin1String(" ["));
        if (foundry >= 0) entry.truncate(foundry);
    }
    const auto is_installed = [&](const QString& candidate) {
        return installed.contains(candidate, Qt::CaseInsensitive);
    };
    if (!is_installed(name)) {
        const auto stand_in = stand_ins().find(family);
        if (stand_in != stand_ins().end()) {
            for (const QString& candidate : stand_in->second) {
                if (is_installed(candidate)) {
                    result = candidate;
                    break;
                }
            }
        }
    }
    chosen.emplace(family, result);
    return result;
}

void install_font_stand_ins() {
    for (const auto& [family, substitutes] : stand_ins())
        QFont::insertSubstitutions(QString::fromStdString(family), substitutes);
}

QFont make_font(const FontLook& look) {
    QFont font(installed_family(look.family));
    font.setPixelSize(look.pixel_height);
    font.setBold(look.bold);
    return font;
}

}  // namespace ui
