/*
 * Checks how the memo wraps, reports and edits text, using real Qt widgets. The tests build a
 * MemoWindow, set or type a text, and compare lines() and qtext() with what went in.
 * painted_lines() reads the breaks out of Qt's own layout, as a second source to hold lines()
 * against. Tests on the ShownMemo fixture start with a shown, active window and a recorder for
 * error messages.
 */
#include "runtime/exceptions.h"
#include "ui/edit.h"
#include "ui/painting/fonts.h"
#include "ui/memo.h"
#include "ui/testing/window_test.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::TMemo;
using ui::testing::MessageRecorder;
namespace user = ui::testing;

const QString kLongLine = QStringLiteral(
    "Старый мельник просит найти его пропавшую дочь: последний раз её видели у "
    "моста через Серую реку, где по ночам воют волки.");

// A window with a box of the quest editor's hint size and an edit after it.
struct MemoWindow {
    MemoWindow() {
        window.setFont(ui::make_font({"MS Sans Serif", 11}));
        window.resize(400, 200);
    }
    // Declared first because memo and next take its address as their parent. Members are destroyed
    // in reverse order, so both are gone before the window is.
    QWidget window;
    TMemo memo{&window, {10, 10, 353, 65}, QStringLiteral("Memo1")};
    ui::TEdit next{&window, {10, 100, 100, 21}, QStringLiteral("0")};
};

// The lines the widget itself laid out for painting.
QStringList painted_lines(const TMemo& memo) {
    QStringList lines;
    const QTextDocument* document = memo.widget()->document();
    // A block is one paragraph and its layout holds the wrapped lines; textStart() counts from the
    // start of the block. A block not yet laid out has no lines and adds nothing, so let the
    // window paint before calling this.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
    }
    return lines;
}

TEST(Memo, ALongLineIsSeveralLinesWhetherOrNotTheWindowWasShown) {
    MemoWindow hidden;
    hidden.memo.set_text(kLongLine);
    // Read while the window is still hidden; the later results are all compared with this one.
    const QStringList before_show = hidden.memo.lines();
    ASSERT_GE(before_show.size(), 2);
    // Joined without a separator, so the space at a break must still belong to one of the two
    // lines.
    EXPECT_EQ(before_show.join(QString()), kLongLine) << "wrapping loses no character";

    hidden.window.show();
    QApplication::processEvents();
    EXPECT_EQ(hidden.memo.lines(), before_show);
    EXPECT_EQ(painted_lines(hidden.memo), before_show) << "the lines are those the box shows";

    // A box that was shown first and filled afterwards agrees as well.
    MemoWindow shown;
    shown.window.show();
    QApplication::processEvents();
    shown.memo.set_text(kLongLine);
    EXPECT_EQ(shown.memo.lines(), before_show);
}

TEST(Memo, LinesOfTypicalTexts) {
    // An empty text has no lines at all, but a final newline opens an empty last one: "a\n" gives
    // "a" and "".
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("Memo1"), {"Memo1"}},
        {QString(), {}},
        {QStringLiteral("один\nдва"), {"один", "два"}},
        {QStringLiteral("a\n\nb"), {"a", "", "b"}},
        {QStringLiteral("a\n"), {"a", ""}},
        {QStringLiteral("no\u00A0break"), {"no\u00A0break"}},
    };
    for (const auto& c : cases) {
        MemoWindow w;
        w.memo.set_text(c.text);
        EXPECT_EQ(w.memo.lines(), c.lines) << c.text.toStdString();
        // Plain text taken from a Qt document turns U+00A0 into an ordinary space, which the
        // no-break case would catch here.
        EXPECT_EQ(w.memo.qtext(), c.text) << "the text keeps every character";
    }
}

class ShownMemo : public testing::Test {
protected:
    ShownMemo() {
        w.window.show();
        // Keyboard focus exists only in the active window, so the hasFocus() check after Tab
        // depends on this.
        QApplication::setActiveWindow(&w.window);
    }
    MemoWindow w;
    MessageRecorder messages;
};

TEST_F(ShownMemo, EnterStartsANewLineAndTabMovesOn) {
    w.memo.clear();
    user::type_text(w.memo, QStringLiteral("первая\nвторая"));
    EXPECT_EQ(w.memo.lines(), (QStringList{"первая", "вторая"}));
    user::press_key(w.memo.widget(), Qt::Key_Tab);
    EXPECT_TRUE(w.next.widget()->hasFocus());
    EXPECT_EQ(w.memo.qtext(), "первая\nвторая") << "Tab typed nothing";
}

TEST_F(ShownMemo, HasNoScrollBarsEvenWhenTheTextOverflows) {
    // The long line takes at least two lines and the digits 2 to 7 take six more, hence the bound
    // of 8 below.
    w.memo.set_text(kLongLine + QStringLiteral("\n2\n3\n4\n5\n6\n7"));
    QApplication::processEvents();
    EXPECT_FALSE(w.memo.widget()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(w.memo.widget()->horizontalScrollBar()->isVisible());
    EXPECT_GE(w.memo.lines().size(), 8);
}

TEST_F(ShownMemo, ChangeRunsForUserAndCodeButNotForTheSameText) {
    QStringList seen;
    w.memo.OnChange = [&] { seen << w.memo.qtext(); };
    user::type_text(w.memo, QStringLiteral("!"));
    w.memo.set_text(QStringLiteral("x"));
    w.memo.set_text(QStringLiteral("x"));
    w.memo.widget()->setFont(ui::make_font({"MS Sans Serif", 13}));
    // Four actions leave two entries: typing gives "Memo1!" and the first set_text gives "x",
    // while the repeated text and the new font add nothing.
    EXPECT_EQ(seen, (QStringList{"Memo1!", "x"}));

    // From code a failure reaches the caller; typed, it ends in the message sink.
    w.memo.OnChange = [] { throw runtime::EListError(); };
    EXPECT_THROW(w.memo.set_text(QStringLiteral("y")), runtime::EListError);
    EXPECT_TRUE(messages.errors().isEmpty());
    user::type_text(w.memo, QStringLiteral("z"));
    EXPECT_EQ(messages.take_errors(), "Unable to insert a line");
}

}  // namespace
