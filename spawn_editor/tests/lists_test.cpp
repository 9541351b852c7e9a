/*
 * Checks that the monster box of a form just shown offers the same entries as the catalogue's
 * SpawnMonsters list, so that a difference between them fails here.
 */
#include "content/tests/shown_lists.h"
#include "spawn_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

namespace {

using content::fields::ListId;

TEST(SpawnWindowLists, TheMonsterBoxShowsTheListOfTheSpawnKind) {
    test_support::WorkingFolder folder;
    ui::testing::MessageRecorder messages;
    spawn_editor::TForm1 form;
    form.show();
    EXPECT_EQ(content::testing::shown_entries(form.type_form1),
              content::testing::catalogue_entries(ListId::SpawnMonsters));
}

}  // namespace
