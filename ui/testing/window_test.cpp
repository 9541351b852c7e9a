#include "window_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdlib>

namespace ui::testing {

MessageRecorder::MessageRecorder()
    : previous_(set_message_sink([this](MessageKind kind, const QString& text) {
          (kind == MessageKind::Error ? errors_ : messages_).append(text);
      })) {}

MessageRecorder::~MessageRecorder() { set_message_sink(previous_); }

QString MessageRecorder::take_errors() {
    const QString joined = errors_.join(QStringLiteral(" | "));
    errors_.clear();
    return joined;
}

namespace {

// QTest types only ASCII by key; other characters go as key events that
// carry their text, as a keyboard layout would send them.
void type_keys(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) QTest::keyClick(widget, ch.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

}  // namespace

void press_access_key(QWidget* focus, QChar letter) {
    const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
    // Through the window, so that Qt's shortcut handling sees the key.
    QWidget* window = focus->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    focus->setFocus();
    QTest::sendKeyEvent(QTest::Click, focus->window()->windowHandle(), key, QString(letter), Qt::AltModifier);
    QTest::qWait(200);  // a button pressed by its key shows itself down briefly, then clicks
}

void click(TButton& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }

void click_at(QWidget* widget, QPoint position) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
}

void type_text(TEdit& edit, const QString& text) {
    edit.widget()->setFocus();
    edit.widget()->end(false);
    type_keys(edit.widget(), text);
}

void replace_text(TEdit& edit, const QString& text) {
    edit.widget()->setFocus();
    edit.widget()->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit.widget(), Qt::Key_Delete);
    else type_keys(edit.widget(), text);
}

void clear_text(TEdit& edit) {
    edit.widget()->setFocus();
    edit.widget()->end(false);
    while (!edit.widget()->text().isEmpty()) QTest::keyClick(edit.widget(), Qt::Key_Backspace);
}

void press_backspace(TEdit& edit) {
    edit.widget()->setFocus();
    edit.widget()->end(false);
    QTest::keyClick(edit.widget(), Qt::Key_Backspace);
}

void choose(TComboBox& combo, int position) {
    QComboBox* box = combo.widget();
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex index = view->model()->index(position, 0);
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    if (box->view()->isVisible()) box->hidePopup();
}

void type_into(TComboBox& combo, const QString& text) {
    QLineEdit* line = combo.widget()->lineEdit();
    line->setFocus();
    line->selectAll();
    if (text.isEmpty()) QTest::keyClick(line, Qt::Key_Delete);
    else type_keys(line, text);
}

void select_entry(TListBox& list, int position) {
    QListWidget* widget = list.widget();
    QListWidgetItem* item = widget->item(position);
    widget->scrollToItem(item);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                      widget->visualItemRect(item).center());
}

void type_text(TMemo& memo, const QString& text) {
    QPlainTextEdit* box = memo.widget();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Return);
        type_keys(box, lines[i]);
    }
}

void press_tab(QWidget* focus) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Tab);
}

QImage grab(QWidget* widget) { return widget->grab().toImage(); }

std::string save_screenshot(QWidget* widget, const std::string& name) {
    const char* dir = std::getenv("SCREENSHOT_DIR");
    const QString folder = dir ? QString::fromLocal8Bit(dir) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + QString::fromStdString(name) + QStringLiteral(".png");
    grab(widget).save(path);
    return path.toStdString();
}

}  // namespace ui::testing
