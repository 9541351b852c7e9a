/*
 * Opens the item window in both editions and compares the entries of its combo boxes with the
 * catalogue lists they are meant to show.
 */
#include "content/tests/shown_lists.h"
#include "item_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

namespace {

using content::Edition;
using content::fields::ListId;
using content::testing::catalogue_entries;
using content::testing::shown_entries;

TEST(ItemWindowLists, EachBoxShowsTheListOfItsFieldInEachEdition) {
    test_support::WorkingFolder folder;
    ui::testing::MessageRecorder messages;
    // The lists are filled by the constructor, so each edition needs a form of its own. The
    // ability list is asked for without an edition, since both share it.
    for (const Edition edition : {Edition::Full, Edition::Basic}) {
        item_editor::TForm1 form(edition);
        form.show();
        EXPECT_EQ(shown_entries(form.type_form), catalogue_entries(ListId::ItemTypes, edition));
        EXPECT_EQ(shown_entries(form.q_form), catalogue_entries(ListId::Qualities, edition));
        for (const ui::TComboBox* box : {&form.abil_type1, &form.abil_type2, &form.abil_type3, &form.abil_type4,
                                         &form.abil_type5})
            EXPECT_EQ(shown_entries(*box), catalogue_entries(ListId::ItemAbilities));
    }
}

}  // namespace
