#include "combo_box.h"

#include "ui/guard.h"
#include "item_height.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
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

// A completer that no box keeps: a line that has one when it is given to a
// box keeps the box from making a completer over its entries. The line
// lets go of it when it is given none, and does not delete it, as it is not
// the line's own; every box borrows the same one while it is made. (Making
// a completer of its own for each box, only to delete it, took a third of
// the time a box takes to make.)
QCompleter* placeholder_completer() {
    static QPointer<QCompleter> completer;
    if (!completer) completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

}  // namespace

void ComboBoxWidget::set_item_height(int pixels) {
    item_height_ = pixels;
    if (list_ready_) ui::set_item_height(view(), pixels);
}

void ComboBoxWidget::showPopup() {
    if (!list_ready_) ready_list();
    QComboBox::showPopup();
}

// The box's font goes to its list when the list is made; until then a
// change of font is the plain widget's, and makes no list.
void ComboBoxWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !list_made()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

// The list lives in a frame of its own, a child of the box, made by the
// first call of view().
bool ComboBoxWidget::list_made() const {
    for (const QObject* child : children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow()) return true;
    return false;
}

void ComboBoxWidget::ready_list() {
    QAbstractItemView* list = view();
    list->window()->setFont(font());
    list->setFont(font());
    if (item_height_ > 0) ui::set_item_height(list, item_height_);
    list_ready_ = true;
}

// The entries are plain texts (see entry_list.h): the loot editor's
// twenty item selectors of 101 entries each hold a few kilobytes instead
// of half a megabyte.
TComboBox::TComboBox(QWidget* parent, Bounds b, const QString& text, const FontLook& font)
    : TControl(parent, b),
      line_(new LineEditWidget),
      entries_(new EntryList(widget_)),
      colour_(widget_->palette().color(QPalette::Base)) {
    widget_->setModel(entries_);
    // The box completes nothing.
    line_->setCompleter(placeholder_completer());
    widget_->setLineEdit(line_);
    widget_->setCompleter(nullptr);
    widget_->setInsertPolicy(QComboBox::NoInsert);
    widget_->setFont(make_font(font));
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
    entries_->set({});
    show_text(shown);
    index_ = -1;
    held_value_.reset();
}

void TComboBox::add_item(const QString& text) {
    const QSignalBlocker block(widget_);
    const QString shown = qtext();
    entries_->append(text);
    if (index_ < 0) {
        // Qt selects the first entry of an empty list; this box does not.
        if (widget_->currentIndex() != -1) widget_->setCurrentIndex(-1);
        // Setting the text lays it out again: only when it changed.
        if (qtext() != shown) show_text(shown);
        else line_->setCursorPosition(0);
    }
}

void TComboBox::set_items(const std::vector<QString>& items) {
    const QSignalBlocker block(widget_);
    const QString shown = qtext();
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items) entries.append(item);
    entries_->set(entries);
    index_ = -1;
    held_value_.reset();
    widget_->setCurrentIndex(-1);
    show_text(shown);
}

void TComboBox::replace_items(const std::vector<QString>& items) {
    const int selected = index_;
    const std::optional<std::int32_t> held = held_value_;
    set_items(items);
    if (held) hold_unnamed_value(*held);
    else if (selected >= 0) set_item_index(selected);
}

void TComboBox::set_item_index(int position) {
    const QSignalBlocker block(widget_);
    held_value_.reset();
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

void TComboBox::hold_unnamed_value(std::int32_t value) {
    set_item_index(-1);
    held_value_ = value;
    show_text(QString::number(value));
}

QString TComboBox::qtext() const { return line_->text(); }

void TComboBox::set_item_height(int pixels) { widget_->set_item_height(pixels); }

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
    held_value_.reset();
    if (OnChange) guarded(OnChange, widget_->window());
}

// An empty line names no entry, even where the list holds empty entries:
// clearing a box is no choice of its first empty entry.
void TComboBox::user_typed(const QString& typed) {
    index_ = typed.isEmpty() ? -1 : widget_->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    held_value_.reset();
    if (OnChange) guarded(OnChange, widget_->window());
}

}  // namespace ui
