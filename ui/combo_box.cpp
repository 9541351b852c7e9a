#include "combo_box.h"

#include "application.h"
#include "item_height.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace ui {

namespace {

// Return in the edit line does nothing in these windows; Qt would treat it
// as choosing an entry (twice).
class SwallowReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

TComboBox::TComboBox(QWidget* parent, Bounds b, const QString& text, const FontLook& font)
    : TControl(parent, b), line_(new LineEditWidget), colour_(widget_->palette().color(QPalette::Base)) {
    widget_->setLineEdit(line_);
    widget_->setInsertPolicy(QComboBox::NoInsert);
    widget_->setCompleter(nullptr);
    widget_->setFont(make_font(font));
    widget_->view()->setFont(make_font(font));
    line_->installEventFilter(new SwallowReturn(widget_));
    show_text(text);
    QObject::connect(widget_, &QComboBox::activated, connections(), [this](int position) { user_chose(position); });
    QObject::connect(line_, &QLineEdit::textEdited, connections(),
                     [this](const QString& typed) { user_typed(typed); });
}

void TComboBox::show_text(const QString& text) {
    line_->set_text_from_code(text);
    line_->setCursorPosition(0);
}

void TComboBox::clear_items() {
    const QSignalBlocker block(widget_);
    const QString shown = qtext();
    widget_->clear();
    show_text(shown);
    index_ = -1;
}

void TComboBox::add_item(const QString& text) {
    const QSignalBlocker block(widget_);
    const QString shown = qtext();
    widget_->addItem(text);
    if (index_ < 0) {
        // Qt selects the first entry of an empty list; this box does not.
        widget_->setCurrentIndex(-1);
        show_text(shown);
    }
}

void TComboBox::set_items(const std::vector<QString>& items) {
    const QSignalBlocker block(widget_);
    const QString shown = qtext();
    widget_->clear();
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items) entries.append(item);
    widget_->addItems(entries);
    index_ = -1;
    widget_->setCurrentIndex(-1);
    show_text(shown);
}

void TComboBox::set_item_index(int position) {
    const QSignalBlocker block(widget_);
    if (position >= 0 && position < widget_->count()) {
        index_ = position;
        widget_->setCurrentIndex(position);
        show_text(widget_->itemText(position));
    } else {
        index_ = -1;
        widget_->setCurrentIndex(-1);
        show_text(QString());
    }
}

QString TComboBox::qtext() const { return line_->text(); }

void TComboBox::set_item_height(int pixels) {
    ui::set_item_height(widget_->view(), pixels);
}

void TComboBox::set_colour(const QColor& colour) {
    colour_ = colour;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget_->setPalette(palette);
    widget_->lineEdit()->setPalette(palette);
}

void TComboBox::user_chose(int position) {
    index_ = position;
    if (OnChange) guarded(OnChange);
}

void TComboBox::user_typed(const QString& typed) {
    index_ = widget_->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (OnChange) guarded(OnChange);
}

}  // namespace ui
