/*
 * Checks that both list boxes of a freshly opened decoration editor match the content catalogue's
 * decoration and ground lists.
 */
#include "content/tests/shown_lists.h"
#include "decor_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

namespace {

using content::fields::ListId;
using content::testing::catalogue_entries;
using content::testing::shown_entries;

TEST(DecorWindowLists, EachListShowsTheListOfItsCells) {
    test_support::WorkingFolder folder;
    // No tile sheet is copied here, so opening the window reports a missing file; the lists must
    // be filled regardless.
    ui::testing::MessageRecorder messages;
    decor_editor::TForm1 form;
    form.show();
    EXPECT_EQ(shown_entries(form.ListBox1), catalogue_entries(ListId::Decorations));
    EXPECT_EQ(shown_entries(form.ListBox2), catalogue_entries(ListId::Grounds));
}

}  // namespace
