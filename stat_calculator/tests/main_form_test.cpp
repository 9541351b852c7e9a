// The calculator window driven as a user drives it: keystrokes into the
// input boxes and clicks on "--- Обновить ---".

#include "stat_calculator/main_form.h"
#include "ui/testing/window_test.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace stat_calculator {
namespace {

using ui::testing::MessageRecorder;

// Selects the box's text and types the new one over it, key by key.
void enter(ui::TEdit& box, const QString& text) { ui::testing::replace_text(box, text); }

// The texts of the fourteen derived boxes and the experience box, in the
// order of the worked rows: attack, hp, block, delay, dodge, crit, defence,
// magic, mana, mana regen, delay %, dodge %, crit %, defence %, XP.
QString shown(const TForm1& form) {
    const ui::TEdit* boxes[] = {&form.attack_form, &form.hp_form, &form.block_form, &form.speed_attack_form,
                                &form.miss_form, &form.crit_form, &form.defend_form, &form.mage_power_form,
                                &form.mana_form, &form.manaregen_form, &form.attack_speed_percent_form,
                                &form.miss_percent_form, &form.crit_percent_form, &form.defend_percent_form,
                                &form.xp_form};
    QStringList texts;
    for (const ui::TEdit* box : boxes) texts << box->qtext();
    return texts.join(QLatin1Char(' '));
}

QString primaries(const TForm1& form) {
    return QStringList{form.str_form.qtext(), form.agi_form.qtext(), form.int_form.qtext(),
                       form.lvl_form.qtext()}
        .join(QLatin1Char(' '));
}

const QString kFirstWorkedRow = QStringLiteral("30 750 30 15 15 5 75 45 750 1 13 13 10 6 0");
const QString kSecondWorkedRow = QStringLiteral("44 2100 44 42 42 14 210 66 1926 2 18 18 14 9 3540");

class CalculatorWindow : public ::testing::Test {
protected:
    CalculatorWindow() { form.show(); }
    MessageRecorder messages;
    TForm1 form;
};

// The worked rows and the experience of each level in the table, each in a
// window of its own (the first row holds the experience of level 1).
TEST(CalculatorResults, WorkedRowsAndExperienceTable) {
    const auto experience_of = [](const TForm1& form) { return form.xp_form.qtext(); };
    const auto level = [](const char* text) {
        return [text](TForm1& form) { enter(form.lvl_form, QString::fromLatin1(text)); };
    };
    const struct {
        const char* what;
        std::function<void(TForm1&)> act;
        QString (*read)(const TForm1&);
        QString expected;
    } cases[] = {
        {"15, 15, 15 at level 1", [](TForm1& f) { enter(f.lvl_form, "2"); enter(f.lvl_form, "1"); }, shown,
         kFirstWorkedRow},
        {"level 10, then the button",
         [](TForm1& f) {
             ui::testing::type_text(f.lvl_form, "0");
             ui::testing::click(f.Button1);
         },
         shown, kSecondWorkedRow},
        {"20, 30, 40 at level 5",
         [](TForm1& f) {
             enter(f.str_form, "20");
             enter(f.agi_form, "30");
             enter(f.int_form, "40");
             enter(f.lvl_form, "5");
         },
         shown, "28 1000 28 30 30 10 150 85 1923 2 17 17 14 9 640"},
        {"experience at level 0", level("0"), experience_of, "-93"},
        {"experience at level 2", level("2"), experience_of, "100"},
        {"experience at level 3", level("3"), experience_of, "226"},
        {"experience at level 4", level("4"), experience_of, "400"},
        {"experience at level 5", level("5"), experience_of, "640"},
        {"experience at level 10", level("10"), experience_of, "3540"},
        {"experience at level 20", level("20"), experience_of, "25840"},
    };
    for (const auto& c : cases) {
        MessageRecorder messages;
        TForm1 form;
        form.show();
        c.act(form);
        EXPECT_EQ(c.read(form), c.expected) << c.what;
        EXPECT_EQ(messages.take_errors(), "") << c.what;
    }
}

// A failure stops the recomputation at the step that failed: the boxes
// before it show new values, the rest and the experience keep their texts.
TEST(CalculatorResults, FailuresStopAtTheirStep) {
    const struct {
        const char* what;
        std::function<void(TForm1&)> act;
        QString shown;
        QString errors;
    } cases[] = {
        {"a lone minus as agility: steps 1 to 3 are shown", [](TForm1& f) { enter(f.agi_form, "-"); },
         "30 750 30 15 15 15 15 15 15 15 15 15 15 15 1",
         "'-' is not a valid integer value\nПоле «Ловкость»: введите целое число."},
        {"level -9: step 1 divides by zero", [](TForm1& f) { enter(f.lvl_form, "-9"); },
         "15 15 15 15 15 15 15 15 15 15 15 15 15 15 1",
         "'-' is not a valid integer value\nПоле «Уровень»: введите целое число. | Floating point division by zero"},
        {"level -99: steps 1 to 8 are shown", [](TForm1& f) { enter(f.lvl_form, "-99"); },
         "-3 750 -3 15 15 5 75 -5 15 15 15 15 15 15 1",
         "'-' is not a valid integer value\nПоле «Уровень»: введите целое число. | Floating point division by zero | "
         "Floating point division by zero"},
        {"level -1 after 5: the derived values are shown, the experience stays",
         [](TForm1& f) {
             enter(f.lvl_form, "5");
             enter(f.lvl_form, "-1");
         },
         "37 750 37 15 15 5 75 56 765 1 15 15 12 8 640",
         "'-' is not a valid integer value\nПоле «Уровень»: введите целое число. | Floating point division by zero"},
        {"a character outside the code page", [](TForm1& f) { enter(f.str_form, "✓"); },
         "15 15 15 15 15 15 15 15 15 15 15 15 15 15 1",
         "'✓' is not a valid integer value\nПоле «Сила»: введите целое число."},
    };
    for (const auto& c : cases) {
        MessageRecorder messages;
        TForm1 form;
        form.show();
        c.act(form);
        EXPECT_EQ(shown(form), c.shown) << c.what;
        EXPECT_EQ(messages.take_errors(), c.errors) << c.what;
    }
}

TEST_F(CalculatorWindow, BearsItsProgramsNameAndIcon) {
    EXPECT_EQ(form.windowTitle(), "Калькулятор характеристик");
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(CalculatorWindow, DeletingTheLastDigitPutsOne) {
    enter(form.lvl_form, "5");
    ui::testing::press_backspace(form.lvl_form);
    EXPECT_EQ(primaries(form), "15 15 15 1");
    EXPECT_EQ(shown(form), kFirstWorkedRow);

    ui::testing::press_backspace(form.str_form);
    ui::testing::press_backspace(form.str_form);
    EXPECT_EQ(primaries(form), "1 15 15 1");
    EXPECT_EQ(shown(form), "2 50 2 15 15 5 75 45 750 1 13 13 10 6 0");
    EXPECT_EQ(messages.take_errors(), "");
}

// The experience box still shows its initial 1, which the formula would
// make 0: only a change of the level brings it up to date.
TEST_F(CalculatorWindow, ChangingStrengthRecomputesAllButTheExperience) {
    enter(form.str_form, "20");
    EXPECT_EQ(shown(form), "40 1000 40 15 15 5 75 45 750 1 13 13 10 6 1");
}

// The button sets the three primary boxes and never the experience: at
// level -1, where the experience formula divides by zero, it runs without
// a failure and the experience keeps the text of level 5.
TEST_F(CalculatorWindow, ButtonSetsThePrimariesAndLeavesTheExperience) {
    ui::testing::type_text(form.lvl_form, "0");
    ui::testing::click(form.Button1);
    EXPECT_EQ(primaries(form), "42 42 42 10");

    enter(form.lvl_form, "5");
    enter(form.lvl_form, "-1");
    messages.take_errors();
    ui::testing::click(form.Button1);
    EXPECT_EQ(primaries(form), "9 9 9 -1");
    EXPECT_EQ(form.xp_form.qtext(), "640");
    EXPECT_EQ(messages.take_errors(), "");
}

// The experience and the derived boxes show values but take no keystrokes.
TEST_F(CalculatorWindow, OnlyTheInputsTakeKeystrokes) {
    const QString before = shown(form);
    // A user's keys go to the focus, which a disabled box never takes; the
    // button holding it ignores digits.
    form.Button1.widget()->setFocus();
    for (ui::TEdit* box : {&form.xp_form, &form.attack_form, &form.hp_form, &form.block_form,
                           &form.speed_attack_form, &form.attack_speed_percent_form, &form.miss_form,
                           &form.miss_percent_form, &form.crit_form, &form.crit_percent_form,
                           &form.defend_form, &form.defend_percent_form, &form.mage_power_form,
                           &form.mana_form, &form.manaregen_form})
        ui::testing::type_text(*box, "9");
    EXPECT_EQ(shown(form), before);
    ui::testing::type_text(form.int_form, "9");
    EXPECT_EQ(form.int_form.qtext(), "159");
}

TEST_F(CalculatorWindow, ScreenshotAfterTheSecondWorkedRow) {
    ui::testing::type_text(form.lvl_form, "0");
    ui::testing::click(form.Button1);
    ASSERT_EQ(shown(form), kSecondWorkedRow);
    const std::string path = ui::testing::save_screenshot(&form, "stat_calculator");
    EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
}

// The calculator keeps nothing: closing it never asks, whatever was typed.
TEST_F(CalculatorWindow, ClosesAtOnceWhateverWasTyped) {
    enter(form.str_form, QStringLiteral("40"));
    EXPECT_EQ(ui::testing::close_answering(form, ui::CloseAnswer::Cancel), (ui::testing::CloseOutcome{false, true}));
}

}  // namespace
}  // namespace stat_calculator
