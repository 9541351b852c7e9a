/*
 * Paints the icon in layers from back to front, so later shapes cover earlier ones, and returns it
 * by value. Qt needs a running GUI application before a pixmap can be made.
 */
#include "window_icon.h"

#include <QPainter>
#include <QPixmap>

namespace quest_editor {

QIcon quest_editor_icon() {
    QPixmap picture(30, 30);
    // A new pixmap has undefined contents, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(70, 45, 20);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(QColor(238, 220, 170));  // the sheet
    painter.drawRect(QRectF(6.5, 4.5, 17, 21));
    painter.setBrush(QColor(214, 186, 120));  // the rolls at its ends
    painter.drawRoundedRect(QRectF(3.5, 2.5, 23, 4), 2, 2);
    painter.drawRoundedRect(QRectF(3.5, 23.5, 23, 4), 2, 2);
    // Rows lie at 10.5, 13.5, 16.5 and 19.5; the last stops at 15.5, just short of the seal's left
    // edge at 16.
    for (int line = 0; line < 4; ++line)  // the writing
        painter.drawLine(QPointF(9.5, 10.5 + 3 * line), QPointF(line == 3 ? 15.5 : 20.5, 10.5 + 3 * line));
    painter.setPen(QPen(QColor(120, 10, 10), 1));
    painter.setBrush(QColor(190, 25, 25));  // the seal
    painter.drawEllipse(QPointF(19.5, 20), 3.5, 3.5);
    // Painting ends before the pixmap is copied into the icon.
    painter.end();
    return QIcon(picture);
}

}  // namespace quest_editor
