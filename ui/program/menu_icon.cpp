#include "menu_icon.h"

#include <QDirIterator>

namespace ui {

QIcon menu_icon(QStringView program) {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/menu_icons/") + program.toString(), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) icon.addFile(sizes.next());
    return icon;
}

}  // namespace ui
