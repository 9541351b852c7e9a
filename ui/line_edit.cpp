#include "line_edit.h"

#include <QEvent>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <utility>

namespace ui {

namespace {

qsizetype first_line_break(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n') return i;
    return -1;
}

}  // namespace

// Qt asks its validator about every change of the text, typed or set, and
// lets it change the result; a user's change it refuses is undone.
class LineEditWidget::Rule : public QValidator {
public:
    explicit Rule(LineEditWidget* line) : QValidator(line), line_(line) {}

    State validate(QString& input, int& cursor) const override {
        const QString& before = line_->shown_;
        if (input == before) return Acceptable;
        int admitted_cursor = cursor;
        QString admitted = line_->admitted(before, input, admitted_cursor);
        if (admitted == input) return Acceptable;
        if (admitted == before && line_->user_edits_ > 0) return Invalid;
        input = std::move(admitted);
        cursor = admitted_cursor;
        return Acceptable;
    }

private:
    LineEditWidget* line_;
};

LineEditWidget::LineEditWidget(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new Rule(this));
    // Kept up to date before anyone else hears of a change.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { shown_ = text; });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

void LineEditWidget::set_text_from_code(const QString& text) {
    const int user_edits = std::exchange(user_edits_, 0);
    setText(text);
    user_edits_ = user_edits;
}

bool LineEditWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:  // the middle button pastes the selection
    case QEvent::ContextMenu: {       // the menu's Paste
        ++user_edits_;
        const bool handled = QLineEdit::event(event);
        --user_edits_;
        return handled;
    }
    default:
        return QLineEdit::event(event);
    }
}

// The change from before to after is taken as one stretch of before
// replaced by the text that ends at the cursor, as typing, deleting and
// pasting make it. The inserted text is kept up to its first line break
// and, for the user, to what the limit leaves room for.
QString LineEditWidget::admitted(const QString& before, const QString& after, int& cursor) const {
    const qsizetype end_of_insert = std::clamp<qsizetype>(cursor, 0, after.size());
    qsizetype at = 0;
    while (at < std::min(before.size(), end_of_insert) && before[at] == after[at]) ++at;
    const qsizetype most_kept_tail = std::min(before.size() - at, after.size() - std::max(end_of_insert, at));
    qsizetype tail = 0;
    while (tail < most_kept_tail && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;

    QString inserted = after.mid(at, after.size() - tail - at);
    const qsizetype removed = before.size() - tail - at;
    if (const qsizetype cut = first_line_break(inserted); cut >= 0) inserted.truncate(cut);
    if (user_edits_ > 0 && typing_limit_ > 0) {
        const qsizetype room = typing_limit_ - (before.size() - removed);
        if (inserted.size() > room) inserted.truncate(std::max<qsizetype>(room, 0));
    }
    cursor = static_cast<int>(at + inserted.size());
    return before.left(at) + inserted + before.mid(at + removed);
}

}  // namespace ui
