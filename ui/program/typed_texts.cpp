#include "typed_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

TTypedTexts::TTypedTexts(const QWidget& window) {
    for (const QWidget* box : window.findChildren<const QWidget*>()) {
        if (const auto* line = qobject_cast<const QLineEdit*>(box)) {
            // A combo box's edit line is taken with its box, below.
            const auto* combo = qobject_cast<const QComboBox*>(line->parentWidget());
            if (!combo || combo->lineEdit() != line) shown_ << line->text();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(box)) {
            // The text of the chosen entry is the entry: new entry texts
            // are no edit of the box; text typed over it is.
            const int chosen = combo->currentIndex();
            shown_ << QString::number(chosen);
            if (chosen < 0 || combo->currentText() != combo->itemText(chosen)) shown_ << combo->currentText();
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) shown_ << plain->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(box)) shown_ << rich->toPlainText();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(box); button && button->isCheckable())
            shown_ << QString::number(button->isChecked());
    }
}

}  // namespace ui
