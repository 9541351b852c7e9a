// Windows as a whole: the stacking of their controls, which decides what a
// click reaches; secondary windows; message boxes.

#include "ui/bevel.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/radio_button.h"
#include "ui/testing/window_test.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using namespace ui;
using ui::testing::MessageRecorder;

FormLook look_of(const char* caption, int left, FormRole role = FormRole::Main) {
    FormLook look;
    look.caption = QString::fromLatin1(caption);
    look.left = left;
    look.top = 40;
    look.width = 300;
    look.height = 120;
    look.border = BorderStyle::None;
    look.role = role;
    return look;
}

class Forms : public ::testing::Test {
protected:
    TForm window{look_of("Forms", 40)};
    MessageRecorder messages;
};

// What lies at a point of the window: the control a click there reaches.
QWidget* control_at(QWidget* window, QPoint point) {
    QWidget* hit = window->childAt(point);
    while (hit && hit->parentWidget() != window) hit = hit->parentWidget();
    return hit;
}

// A frame made before the radio buttons drawn over it lies beneath them; a
// label lies beneath an edit box even when made after it; of two windowed
// controls the one made later lies above.
TEST_F(Forms, ControlsStackInTheirDesignOrderWithGraphicControlsBeneath) {
    TBevel bevel(&window, {0, 0, 300, 120});
    TRadioGroup group(&window, {8, 8, 217, 41}, QStringLiteral("Редактировать..."));
    TRadioButton first(&window, {16, 24, 105, 17}, QStringLiteral("Декорации"), true);
    TRadioButton second(&window, {112, 24, 105, 17}, QStringLiteral("Почву"));
    TEdit edit(&window, {8, 56, 100, 24}, QString());
    TLabel label(&window, {8, 56, 100, 24}, QStringLiteral("over the edit"), {});
    TButton lower(&window, {230, 8, 60, 25}, QStringLiteral("lower"));
    TButton upper(&window, {250, 20, 40, 25}, QStringLiteral("upper"));
    window.show();

    EXPECT_EQ(control_at(&window, {30, 32}), first.widget());
    EXPECT_EQ(control_at(&window, {200, 32}), second.widget());
    EXPECT_EQ(control_at(&window, {10, 12}), group.widget());
    EXPECT_EQ(control_at(&window, {50, 68}), edit.widget());
    EXPECT_EQ(control_at(&window, {235, 12}), lower.widget());
    EXPECT_EQ(control_at(&window, {260, 30}), upper.widget());

    QStringList seen;
    first.OnClick = [&] { seen << "first"; };
    second.OnClick = [&] { seen << "second"; };
    ui::testing::click(second);
    ui::testing::click(first);
    EXPECT_EQ(seen, (QStringList{"second", "first"}));
    EXPECT_TRUE(first.checked());
}

// A graphic control made after the window is on the screen still goes
// beneath its windowed controls.
TEST_F(Forms, GraphicControlMadeLaterGoesBeneath) {
    TButton button(&window, {10, 10, 80, 25}, QStringLiteral("B"));
    window.show();
    TLabel label(&window, {0, 0, 120, 50}, QStringLiteral("late"), {});
    label.widget()->show();
    EXPECT_EQ(control_at(&window, {50, 20}), button.widget());
}

// The test helpers click as a user does: a button under another control
// gets no click, and the test that tries fails.
TEST_F(Forms, AButtonUnderACoveringControlGetsNoClick) {
    TButton button(&window, {10, 10, 80, 25}, QStringLiteral("&Сохранить"));
    TEdit cover(&window, {0, 0, 120, 50}, QString());
    window.show();
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    EXPECT_NONFATAL_FAILURE(ui::testing::click(button), "lands on");
    EXPECT_EQ(clicks, 0);
    cover.widget()->hide();
    ui::testing::click(button);
    EXPECT_EQ(clicks, 1);
}

// Closing a secondary window only hides it; closing the main window ends
// the program even while a secondary window is open.
TEST(SecondaryWindow, NeverKeepsTheProgramAlive) {
    TForm main_window(look_of("Main", 40));
    TForm second(look_of("Second", 360, FormRole::Secondary));
    main_window.show();
    EXPECT_FALSE(second.isVisible()) << "made hidden";
    second.show();
    EXPECT_FALSE(second.isModal());
    EXPECT_FALSE(QApplication::activeModalWidget());

    QStringList steps;
    QTimer::singleShot(0, &second, [&] {
        second.close();
        steps << "secondary closed";
    });
    QTimer::singleShot(50, &second, [&] {
        steps << "still running";
        second.show();
        main_window.close();  // the program ends here, closing the secondary window on its way
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        steps << "still running with the main window closed";
        QCoreApplication::exit(1);
    });
    guard.start(3000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(steps, (QStringList{"secondary closed", "still running"}));
}

// The program's message boxes show a message's text as it stands.
TEST(MessageBoxes, ShowTheTextAsTyped) {
    const MessageSink previous = set_message_sink({});  // the real message boxes
    const QString message = QStringLiteral("'<b>12</b>' is not a valid integer value");
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown = label->text();
            format = label->textFormat();
        }
        box->accept();
    });
    answer.start();
    show_error(message);
    answer.stop();
    set_message_sink(previous);
    EXPECT_EQ(shown, message);
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
