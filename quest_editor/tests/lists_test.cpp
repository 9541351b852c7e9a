/*
 * Checks that the five condition selectors show the catalogue's condition kinds and the five
 * action selectors its action kinds, so that a selector filled from the wrong list is noticed.
 */
#include "content/tests/shown_lists.h"
#include "quest_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

namespace {

using content::fields::ListId;
using content::testing::catalogue_entries;
using content::testing::shown_entries;

TEST(QuestWindowLists, EachBoxShowsTheListOfItsField) {
    test_support::WorkingFolder folder;
    ui::testing::MessageRecorder messages;
    quest_editor::TForm1 form;
    // No Load is needed, as the window's constructor fills the selectors.
    form.show();
    for (const ui::TComboBox* box : {&form.cond_form1, &form.cond_form2, &form.cond_form3, &form.cond_form4,
                                     &form.cond_form5})
        EXPECT_EQ(shown_entries(*box), catalogue_entries(ListId::ConditionKinds));
    for (const ui::TComboBox* box : {&form.action_form1, &form.action_form2, &form.action_form3,
                                     &form.action_form4, &form.action_form5})
        EXPECT_EQ(shown_entries(*box), catalogue_entries(ListId::ActionKinds));
}

}  // namespace
