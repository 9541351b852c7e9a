/*
 * Paints a small sword in code and hands it back as a window icon, so no image file is needed.
 */
#include "window_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace item_editor {

QIcon item_editor_icon() {
    QPixmap picture(30, 30);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 60), 1));
    painter.setBrush(QColor(210, 215, 225));  // blade
    painter.drawPolygon(QPolygon({QPoint(26, 2), QPoint(28, 4), QPoint(12, 20), QPoint(9, 18)}));
    painter.setBrush(QColor(200, 160, 40));  // guard
    painter.drawPolygon(QPolygon({QPoint(6, 15), QPoint(8, 13), QPoint(16, 21), QPoint(14, 23)}));
    painter.setBrush(QColor(110, 60, 30));  // grip
    painter.drawPolygon(QPolygon({QPoint(9, 20), QPoint(11, 22), QPoint(6, 27), QPoint(4, 25)}));
    painter.setBrush(QColor(200, 160, 40));  // pommel
    painter.drawEllipse(QPoint(4, 27), 2, 2);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(picture);
}

}  // namespace item_editor
