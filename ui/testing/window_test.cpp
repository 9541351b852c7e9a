#include "window_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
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

void click(TButton& button) { QTest::mouseClick(button.widget(), Qt::LeftButton); }

void click_at(QWidget* widget, QPoint position) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
}

void type_text(TEdit& edit, const QString& text) {
    edit.widget()->setFocus();
    edit.widget()->end(false);
    QTest::keyClicks(edit.widget(), text);
}

void replace_text(TEdit& edit, const QString& text) {
    edit.widget()->setFocus();
    edit.widget()->selectAll();
    if (text.isEmpty()) QTest::keyClick(edit.widget(), Qt::Key_Delete);
    else QTest::keyClicks(edit.widget(), text);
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
    else QTest::keyClicks(line, text);
}

void select_entry(TListBox& list, int position) {
    QListWidget* widget = list.widget();
    QListWidgetItem* item = widget->item(position);
    widget->scrollToItem(item);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                      widget->visualItemRect(item).center());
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
