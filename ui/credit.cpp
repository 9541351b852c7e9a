/*
 * Builds the credit's caption and its message, which opens with the program's description.
 */
#include "credit.h"

#include "ui/guard.h"

namespace ui {

QString credit_caption() { return QStringLiteral("© Кузня миров"); }

void show_credit(const QString& program) {
    show_message(program + QStringLiteral(".\nСделано в Кузне миров для авторов игры."));
}

}  // namespace ui
