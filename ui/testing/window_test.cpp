/*
 * Drives windows as a user would, by mouse and key events sent to the top-level window. Mouse
 * helpers go through window_point, which maps a widget's point to its window and fails the test if
 * another widget would take the click; most key helpers first give a widget the focus through
 * focus_window. MessageRecorder and QuestionAnswers replace the installed message and question
 * handlers and put the former ones back when destroyed, so nested ones must end in reverse order.
 * Other helpers read texts and pictures back for comparison.
 */
#include "window_test.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// GoogleTest finds this through the namespace of QString, the global one, so it cannot move into
// ui::testing.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ui::testing {

// The sink holds a pointer to this recorder, so it must not stay installed after the recorder is
// gone.
MessageRecorder::MessageRecorder()
    : previous_(set_message_sink([this](MessageKind kind, const QString& text) {
          (kind == MessageKind::Error ? errors_ : messages_).append(text);
      })) {}

MessageRecorder::~MessageRecorder() { set_message_sink(previous_); }

// Empties the list as it reads it, so the next call reports only later errors; an empty result
// means none came.
QString MessageRecorder::take_errors() {
    const QString joined = errors_.join(QStringLiteral(" | "));
    errors_.clear();
    return joined;
}

QString first_line(const QString& message) { return message.section(QLatin1Char('\n'), 0, 0); }

QString folder_path() { return QDir::currentPath(); }

namespace {

// A widget as a failure names it: its kind, its caption if it has one, and
// its place in its window.
std::string describe(const QWidget* widget) {
    QString caption;
    if (const auto* button = dynamic_cast<const QAbstractButton*>(widget)) caption = button->text();
    else if (const auto* group = dynamic_cast<const QGroupBox*>(widget)) caption = group->title();
    else if (const auto* label = dynamic_cast<const QLabel*>(widget)) caption = label->text();
    // The place is counted from the window's corner, whatever the nesting of parents.
    const QRect place(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!caption.isEmpty()) text += QStringLiteral(" \"%1\"").arg(caption);
    text += QStringLiteral(" at %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    return text.toStdString();
}

// The top-level window of the widget and the point in it, after checking
// that a user could reach the widget there.
QWindow* window_point(QWidget* target, QPoint position, QPoint& at) {
    QWidget* window = target->window();
    at = target->mapTo(window, position);
    // Without a native window there is nothing to send events to, and the callers stop on the null
    // handle. The checks further down record a failure but let the click go ahead.
    if (!target->isVisible() || !window->windowHandle()) {
        ADD_FAILURE() << "the mouse cannot reach " << describe(target) << ": it is not on the screen";
        return window->windowHandle();
    }
    if (!target->rect().contains(position))
        ADD_FAILURE() << "the point " << position.x() << "," << position.y() << " lies outside " << describe(target);
    // childAt gives null where no child lies, and then the window itself takes the click. A hit on
    // a child of the target counts as a hit on the target.
    QWidget* hit = window->childAt(at);
    if (!hit) hit = window;
    if (hit != target && !target->isAncestorOf(hit))
        ADD_FAILURE() << "a click on " << describe(target) << " at " << at.x() << "," << at.y()
                      << " of its window lands on " << describe(hit);
    return window->windowHandle();
}

// Keys go to the window that holds the widget; the window hands them to
// the widget with the focus.
QWindow* focus_window(QWidget* focus) {
    focus->setFocus(Qt::OtherFocusReason);
    QWidget* window = focus->window();
    if (!window->windowHandle()) ADD_FAILURE() << "keys cannot reach " << describe(focus) << ": it is not on the screen";
    return window->windowHandle();
}

// QTest gives ASCII its key codes; other characters go as the key of
// their capital letter, carrying their text, as a keyboard layout sends
// them.
void type_keys(QWindow* window, const QString& text) {
    for (const QChar ch : text) {
        // A small я (U+044F) goes as key 0x042F, the code of Я, with the text "я".
        if (ch.unicode() < 0x80) QTest::keyClick(window, ch.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch),
                                 Qt::NoModifier);
    }
}

QPoint centre(const QWidget* widget) { return widget->rect().center(); }

}  // namespace

void click_at(QWidget* widget, QPoint position) {
    QPoint at;
    QWindow* window = window_point(widget, position, at);
    if (!window) return;
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

void double_click_at(QWidget* widget, QPoint position) {
    QPoint at;
    QWindow* window = window_point(widget, position, at);
    if (!window) return;
    QTest::mouseMove(window, at);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// Only the press point is checked for reach. The release may lie outside the widget, as when a
// user drags off a button before letting go.
void press_and_release(QWidget* widget, QPoint press, QPoint release) {
    QPoint at;
    QWindow* window = window_point(widget, press, at);
    if (!window) return;
    QTest::mouseMove(window, at);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    const QPoint release_at = widget->mapTo(widget->window(), release);
    QTest::mouseMove(window, release_at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, release_at);
}

void click(TButton& button) { click_at(button.widget(), centre(button.widget())); }

void click(TRadioButton& button) { click_at(button.widget(), centre(button.widget())); }

void click(TCheckBox& box) { click_at(box.widget(), centre(box.widget())); }

void choose(TComboBox& combo, int position) {
    QComboBox* box = combo.widget();
    // The arrow at the right end opens the list.
    click_at(box, QPoint(box->width() - 6, box->height() / 2));
    // The open list is a window of its own, so the second click is mapped to that window and not
    // to the combo box's.
    QAbstractItemView* view = box->view();
    if (!view->isVisible()) {
        ADD_FAILURE() << "the drop-down list of " << describe(box) << " did not open";
        return;
    }
    const QModelIndex index = view->model()->index(position, 0);
    // An entry scrolled out of view has its rectangle outside the viewport, where window_point
    // would report a failure.
    view->scrollTo(index);
    click_at(view->viewport(), view->visualRect(index).center());
    // An open list would stay over the window and get in the way of later steps, so it is closed
    // after the failure is recorded.
    if (view->isVisible()) {
        ADD_FAILURE() << "entry " << position << " of " << describe(box) << " was not chosen";
        box->hidePopup();
    }
}

void select_entry(TListBox& list, int position) {
    QListView* view = list.widget();
    const QModelIndex entry = view->model()->index(position, 0);
    // The model gives an invalid index for a negative position or one past the end.
    if (!entry.isValid()) {
        ADD_FAILURE() << describe(view) << " has no entry " << position;
        return;
    }
    view->scrollTo(entry);
    click_at(view->viewport(), view->visualRect(entry).center());
}

void type_text(TEdit& edit, const QString& text) {
    QWindow* window = focus_window(edit.widget());
    // Puts the cursor at the end and drops the selection, so the typed text is added and replaces
    // nothing.
    edit.widget()->end(false);
    type_keys(window, text);
}

void replace_text(TEdit& edit, const QString& text) {
    QWindow* window = focus_window(edit.widget());
    edit.widget()->selectAll();
    // The first typed character replaces the selection; an empty text types none, so Delete has to
    // remove it.
    if (text.isEmpty()) QTest::keyClick(window, Qt::Key_Delete);
    else type_keys(window, text);
}

void clear_text(TEdit& edit) {
    QWindow* window = focus_window(edit.widget());
    edit.widget()->end(false);
    // The count is fixed before the first key, so the loop ends even if the box refuses the keys.
    // "abc" takes three presses.
    for (qsizetype left = edit.widget()->text().size(); left > 0; --left) QTest::keyClick(window, Qt::Key_Backspace);
}

void press_backspace(TEdit& edit) {
    QWindow* window = focus_window(edit.widget());
    // With a selection left in place, Backspace would remove all of it and not just the last
    // character.
    edit.widget()->end(false);
    QTest::keyClick(window, Qt::Key_Backspace);
}

void type_into(TComboBox& combo, const QString& text) {
    // The combo box must be editable: a plain one has no line edit, and the pointer would be null.
    QLineEdit* line = combo.widget()->lineEdit();
    QWindow* window = focus_window(combo.widget());
    line->selectAll();
    if (text.isEmpty()) QTest::keyClick(window, Qt::Key_Delete);
    else type_keys(window, text);
}

void press_access_key(QWidget* focus, QChar letter) {
    QWindow* window = focus_window(focus);
    // Qt's code for a letter key is the code of its capital, so Latin and Cyrillic letters take
    // the same path.
    QTest::sendKeyEvent(QTest::Click, window, static_cast<Qt::Key>(letter.toUpper().unicode()),
                        QString(letter.toLower()), Qt::AltModifier);
}

void press_key(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focus_window(focus), key, modifiers);
}

void press_ctrl_key(QWidget* focus, QChar letter, bool with_shift) {
    const Qt::KeyboardModifiers modifiers =
        with_shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    // The text is left empty, as a letter pressed with Ctrl types nothing; a receiver has to go by
    // key code and modifiers.
    QTest::sendKeyEvent(QTest::Click, focus_window(focus), static_cast<Qt::Key>(letter.toUpper().unicode()),
                        QString(), modifiers);
}

QuestionAnswers::QuestionAnswers(QStringList captions)
    : captions_(std::move(captions)), previous_(set_question_answerer([this](QWidget&, const TQuestion& question) {
          // The number of questions so far picks the caption, and the last caption serves all
          // further ones: with two captions the third question gets min(2, 1) = 1, the second
          // caption. With no captions the turn is -1, which fails the test and takes the escape
          // answer.
          const qsizetype turn = std::min(static_cast<qsizetype>(questions_.size()), captions_.size() - 1);
          questions_.push_back(question);
          const qsizetype answer = turn < 0 ? -1 : question.answers.indexOf(captions_[turn]);
          if (answer >= 0) return static_cast<int>(answer);
          ADD_FAILURE() << "the question \"" << question.text.toStdString() << "\" offers no answer \""
                        << (turn < 0 ? std::string() : captions_[turn].toStdString()) << "\"";
          return question.escape_answer;
      })) {}

QuestionAnswers::~QuestionAnswers() { set_question_answerer(std::move(previous_)); }

// Returns false when the window refuses its close event and stays open.
bool close_window(QWidget& window) { return window.close(); }

// A window that closes without a question gives asked false and closed true.
CloseOutcome close_answering(QWidget& window, CloseAnswer answer) {
    CloseAnswers answers(answer);
    const bool closed = close_window(window);
    return {answers.asked() > 0, closed};
}

void PrintTo(const CloseOutcome& outcome, std::ostream* out) {
    *out << (outcome.asked ? "asked, " : "not asked, ") << (outcome.closed ? "closed" : "kept open");
}

void paste(QWidget* focus, const QString& text) {
    // Replaces what the clipboard held, and the text stays there afterwards.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(focus_window(focus), Qt::Key_V, Qt::ControlModifier);
}

namespace {

// Lines typed into a multi-line box, Enter between them.
void type_lines(QWindow* window, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Enter comes before each line but the first, so "a\n\nb" splits into three parts and
        // presses it twice in a row.
        if (i > 0) QTest::keyClick(window, Qt::Key_Return);
        type_keys(window, lines[i]);
    }
}

}  // namespace

void type_text(TMemo& memo, const QString& text) {
    QWindow* window = focus_window(memo.widget());
    memo.widget()->moveCursor(QTextCursor::End);
    type_lines(window, text);
}

void replace_text(TMemo& memo, const QString& text) {
    QWindow* window = focus_window(memo.widget());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(window, Qt::Key_Delete);
    else type_lines(window, text);
}

namespace {

QWidget* open_cell_editor(const TValueListEditor& grid) { return grid.widget()->open_editor(); }

void click_cell(TValueListEditor& grid, int row, int column) {
    ValueGrid* table = grid.widget();
    // Callers count rows from 1 and the model from 0; row 0 becomes -1, which is no valid index
    // and is reported below. Column 0 holds the keys, column 1 the values.
    const QModelIndex cell = table->model()->index(row - 1, column);
    if (!cell.isValid()) {
        ADD_FAILURE() << describe(table) << " has no row " << row;
        return;
    }
    table->scrollTo(cell);
    click_at(table->viewport(), table->visualRect(cell).center());
}

// Keys go to the grid's window, which hands them to its focus: the grid,
// or the editor of the cell being edited.
QWindow* grid_window(TValueListEditor& grid) {
    // Focus is left alone while a cell editor is open: giving it to the grid would take it from
    // the editor and could end the edit.
    if (!open_cell_editor(grid) && !grid.widget()->hasFocus()) grid.widget()->setFocus(Qt::OtherFocusReason);
    return grid.widget()->window()->windowHandle();
}

}  // namespace

void click_value(TValueListEditor& grid, int row) { click_cell(grid, row, 1); }

void click_key(TValueListEditor& grid, int row) { click_cell(grid, row, 0); }

// The click comes first to make the row current; the keys then go to the cell's editor if one is
// open, else to the grid.
void type_into_value(TValueListEditor& grid, int row, const QString& text) {
    click_value(grid, row);
    type_in_grid(grid, text);
}

void type_in_grid(TValueListEditor& grid, const QString& text) { type_keys(grid_window(grid), text); }

void press_grid_key(TValueListEditor& grid, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(grid_window(grid), key, modifiers);
}

bool is_editing(const TValueListEditor& grid) { return open_cell_editor(grid) != nullptr; }

// An empty result can mean an empty editor or none at all; is_editing tells the two apart.
QString editor_text(const TValueListEditor& grid) {
    const auto* line = qobject_cast<const QLineEdit*>(open_cell_editor(grid));
    return line ? line->text() : QString();
}

QStringList entries(const TListBox& list) {
    QStringList texts;
    for (int i = 0; i < list.item_count(); ++i) texts << list.item(i);
    return texts;
}

// Has the widget draw itself into an image, so a repaint missing on the screen does not show up
// here; shown() reads the screen.
QImage grab(QWidget* widget) { return widget->grab().toImage(); }

// A repaint asked for while pending events are handled is itself a posted
// event: a few rounds let every one of them run.
QImage shown(QWidget* widget) {
    for (int round = 0; round < 4; ++round) QCoreApplication::processEvents();
    QWidget* window = widget->window();
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    const QPixmap screen =
        window->screen()->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(), widget->height());
    // One fixed format without alpha lets pictures be compared pixel by pixel.
    return screen.toImage().convertToFormat(QImage::Format_RGB32);
}

// The canvas draws on a copy, so the box's own picture stays as it is. The brush colour is not
// part of the picture and is carried over separately.
PaintedInFull::PaintedInFull(const TPaintBox& box) : picture_(box.picture().copy()), canvas_(picture_) {
    canvas_.set_brush_colour(box.canvas().brush_colour());
}

bool menu_icon_is(const QIcon& icon, const QString& command) {
    for (const int size : {16, 32, 48, 64}) {
        const QString file = QStringLiteral(PACKAGING_ICONS "/%1x%1/%2.png").arg(size).arg(command);
        // The file takes the same way through QPixmap as the icon's picture, so that a difference
        // in image format alone does not make them unequal.
        const QImage drawn = QPixmap::fromImage(QImage(file)).toImage();
        // A file that is missing or cannot be read counts as a mismatch, and one wrong size out of
        // the four is enough for false.
        if (drawn.isNull() || icon.pixmap(QSize(size, size)).toImage() != drawn) return false;
    }
    return true;
}

std::string save_screenshot(QWidget* widget, const std::string& name) {
    const char* dir = std::getenv("SCREENSHOT_DIR");
    const QString folder = dir ? QString::fromLocal8Bit(dir) : QStringLiteral("screenshots");
    // Creates missing parent folders too; a relative folder is taken from the current directory.
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
    grab(widget).save(path);
    return path.toStdString();
}

}  // namespace ui::testing
