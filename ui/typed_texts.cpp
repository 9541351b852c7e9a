/*
 * Takes a snapshot of what the input widgets under a window hold, as strings in the order
 * findChildren returns the widgets. A combo box adds its index and its text, a checkable button
 * adds 1 or 0, and widgets of other kinds add nothing.
 */
#include "typed_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

TTypedTexts::TTypedTexts(const QWidget& window) {
    for (const QWidget* box : window.findChildren<const QWidget*>()) {
        if (const auto* line = qobject_cast<const QLineEdit*>(box)) shown_ << line->text();
        else if (const auto* combo = qobject_cast<const QComboBox*>(box))
            shown_ << QString::number(combo->currentIndex()) << combo->currentText();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) shown_ << plain->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(box)) shown_ << rich->toPlainText();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(box); button && button->isCheckable())
            shown_ << QString::number(button->isChecked());
    }
}

}  // namespace ui
