/*
 * Builds a QIcon from pixel arrays in memory.
 */
#include "menu_icon.h"

#include <QImage>
#include <QPixmap>

namespace ui {

QIcon menu_icon(std::span<const MenuIconPicture> pictures) {
    QIcon icon;
    for (const MenuIconPicture& picture : pictures) {
        // QImage borrows argb without a copy: the array must stay alive while it is in use.
        const QImage pixels(reinterpret_cast<const uchar*>(picture.argb), picture.width, picture.height,
                            QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

}  // namespace ui
