// The loot editor and other programs on one folder: the item editor adds
// items, another loot editor saves loots, a text editor changes the loot
// names.

#include "loot_window.h"
#include "ui/testing/other_program.h"

namespace loot_editor::testing {

namespace {

class LootsWithAnotherProgram : public LootWindows {
protected:
    LootsWithAnotherProgram() {
        user::copy_sample();
        start();
        user::click(form->Button1);
    }

    void another_program(const QStringList& arguments) {
        const user::OtherProgramRun run = user::run_other_program(arguments);
        ASSERT_EQ(run.exit_code, 0) << run.output.toStdString();
    }
};

TEST_F(LootsWithAnotherProgram, ASaveAsksAndTheOtherProgramsBytesStayUntilReplace) {
    user::replace_text(form->chance01, QStringLiteral("77"));
    another_program({"set-loot-name", "2", "5"});
    user::expect_cancel_then_replace({"loot_file.prf"}, [this] { user::click(form->button_save); });
    EXPECT_EQ(messages.take_errors(), "");
}

// "OK" replaces loot_name_file.cer as it was at the Load, or asks.
TEST_F(LootsWithAnotherProgram, TheNamesWindowsOkAsksAboutACopyAnotherProgramWrote) {
    user::click(form->Button3);
    user::type_into_value(form2->name_edit, 1, QStringLiteral("Стая"));
    user::press_grid_key(form2->name_edit, Qt::Key_Return);
    write_file("loot_name_file.cer", ansi("Копия другой программы\r\n"));
    user::expect_cancel_then_replace({"loot_name_file.cer"}, [this] { user::click(form2->Button1); });
    EXPECT_TRUE(read_file("loot_name_file.cer").starts_with(ansi("Стая\r\n")));
    EXPECT_EQ(messages.take_errors(), "");
}

// "Загрузить заново" after "OK" drops what was typed in the names window
// with the rest of the window's unsaved edits: the rows show the names
// file again, and a second "OK" has nothing of the dropped text to write.
TEST_F(LootsWithAnotherProgram, LoadingAgainAfterTheNamesWindowsOkShowsTheNamesFileInItsRows) {
    user::click(form->Button3);
    const QString first_name = form2->name_edit.value(1);
    user::type_into_value(form2->name_edit, 1, QStringLiteral("Стая"));
    user::press_grid_key(form2->name_edit, Qt::Key_Return);
    const std::string other_copy = ansi("Копия другой программы\r\n");
    write_file("loot_name_file.cer", other_copy);
    {
        ui::testing::QuestionAnswers answers({QStringLiteral("Загрузить заново")});
        user::click(form2->Button1);
    }
    EXPECT_EQ(form2->name_edit.value(1), first_name);
    EXPECT_FALSE(form->has_unsaved_edits());
    EXPECT_EQ(read_file("loot_name_file.cer"), other_copy);
    EXPECT_EQ(messages.take_errors(), "");
}

// The item selectors offer what the item editor added after the loot
// editor loaded, keeping the items they show and an unsaved chance.
TEST_F(LootsWithAnotherProgram, TheSelectorsOfferAnItemAddedAfterTheLoad) {
    user::replace_text(form->chance02, QStringLiteral("33"));
    const int shown = form->type_form01.item_index();
    ASSERT_EQ(form->type_form01.item(14), "");
    another_program({"add-item", "Посох мага"});
    ASSERT_TRUE(user::wait_until([this] { return form->type_form01.item(14) == "Посох мага"; }));
    for (ui::TComboBox* selector : form->item_selectors()) EXPECT_EQ(selector->item(14), "Посох мага");
    EXPECT_EQ(form->type_form01.item_index(), shown);
    EXPECT_EQ(form->chance02.qtext(), "33");
    user::choose(form->type_form03, 14);
    EXPECT_EQ(form->type_form03.qtext(), "Посох мага");
    EXPECT_EQ(messages.take_errors(), "");
}

// The loot names follow their hand-made file: the name box, the list and
// the names window, while it holds nothing typed and not applied.
TEST_F(LootsWithAnotherProgram, TheLootNamesFollowTheirFile) {
    user::click(form->Button3);
    const int shown = form->Name_form.item_index();
    std::string names = read_file("loot_name_file.prf");
    names.replace(0, names.find('\r'), ansi("Волки"));
    write_file("loot_name_file.prf", names);
    ASSERT_TRUE(user::wait_until([this] { return form->Name_form.item(0) == "Волки"; }));
    EXPECT_EQ(form->Name_form.item_index(), shown);
    EXPECT_EQ(list_entries()[0], "Волки") << "loot 1 is named by loot name 1";
    EXPECT_EQ(form2->name_edit.value(1), "Волки");
    EXPECT_FALSE(form->has_unsaved_edits());
    EXPECT_EQ(messages.take_errors(), "");
}

}  // namespace

}  // namespace loot_editor::testing
