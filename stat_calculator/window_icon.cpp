/*
 * Paints the icon off screen with one QPainter, back to front: the white card, the bars on it,
 * then a line under their feet.
 */
#include "window_icon.h"

#include "ui/painting/colours.h"

#include <QPainter>
#include <QPixmap>

namespace stat_calculator {

QIcon stat_calculator_icon() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(ui::colours::clBlack, 1));
    painter.setBrush(ui::colours::clWhite);
    painter.drawRect(1, 1, 29, 29);  // the card, 30 x 30 with its outline

    struct Bar {
        int left, top;
        QColor colour;
    };
    const Bar bars[] = {
        {5, 18, ui::colours::clRed}, {13, 11, ui::colours::clGreen}, {21, 5, ui::colours::clBlue}};
    for (const Bar& bar : bars) {
        painter.setBrush(bar.colour);
        // The one-pixel outline adds a row, so each bar ends at y = 26 whatever its top: the red
        // one covers rows 18 to 26.
        painter.drawRect(bar.left, bar.top, 6, 26 - bar.top);
    }
    painter.drawLine(3, 27, 28, 27);  // the base line
    painter.end();
    return QIcon(picture);
}

}  // namespace stat_calculator
