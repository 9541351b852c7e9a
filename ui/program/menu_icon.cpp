#include "menu_icon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

namespace ui {

QIcon menu_icon(QStringView program) {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/menu_icons/") + program.toString(), QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        // Read as the PNG it is: a reader left to find the format itself
        // loads every image plugin Qt has to ask them, which costs a window
        // about half a mebibyte.
        QImageReader reader(sizes.next(), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

}  // namespace ui
