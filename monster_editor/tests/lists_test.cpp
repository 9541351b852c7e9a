/*
 * Compares what the shown window offers in its rank box and its five ability boxes with the
 * catalogue's lists for those fields, so a list changed on one side alone, in its texts or their
 * order, fails here.
 */
#include "content/tests/shown_lists.h"
#include "monster_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

namespace {

using content::fields::ListId;
using content::testing::catalogue_entries;
using content::testing::shown_entries;

TEST(MonsterWindowLists, EachBoxShowsTheListOfItsField) {
    test_support::WorkingFolder folder;
    ui::testing::MessageRecorder messages;
    monster_editor::TForm1 form;
    form.show();
    EXPECT_EQ(shown_entries(form.type_form), catalogue_entries(ListId::MonsterRanks));
    for (const ui::TComboBox* box : {&form.abil_type1, &form.abil_type2, &form.abil_type3, &form.abil_type4,
                                     &form.abil_type5})
        EXPECT_EQ(shown_entries(*box), catalogue_entries(ListId::MonsterAbilities));
}

}  // namespace
