#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "table_files/edited_table.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using table_files::StoreOrder;
using table_files::TEditedTable;
using table_files::TFieldValue;
using table_files::TRecordValues;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;

namespace {

// A small table with a names file of the records' count and a fixed
// five-line file, as a table editor keeps them.
table_files::TTableLayout layout(bool second_written = true) {
    // Up to 10 records with three fields written to r.prf. The names in n.prf follow the record
    // count, while h.prf has five lines whatever the count; with second_written false it is only
    // read.
    return {"r.prf", 10, 4, 3, {{"n.prf", 10}, {"h.prf", 10, 5, second_written}}, "записей"};
}

class EditedTable : public testing::Test {
protected:
    void write_two_records() {
        write_file("r.prf", crlf({"2", "1,2,3,", "4,5,6,"}));
        write_file("n.prf", crlf({"one", "two"}));
        write_file("h.prf", crlf({"hint one", "hint two"}));
    }
    // refresh runs last but still inside load, so an exception from it stops a load whose three
    // files have all been read.
    void load_all(TEditedTable& table, const std::function<void()>& refresh = {}) {
        table.load([&] {
            table.read_records();
            table.read_names(0);
            table.read_names(1);
            if (refresh) refresh();
        });
    }
    test_support::WorkingFolder folder;
};

// Adding a record takes the count from 2 to 3, so n.prf gains an empty third line. h.prf goes from
// two lines to its fixed five, and the new record is written as zeros.
TEST_F(EditedTable, NamesFollowTheCountOrAFixedNumberOfLines) {
    write_two_records();
    TEditedTable table(layout());
    load_all(table);
    EXPECT_EQ(table.names[0].name(2), "two");
    EXPECT_EQ(table.names[1].name(5), "");
    table.add_record();
    table.write_files();
    EXPECT_EQ(read_file("r.prf"), crlf({"3", "1,2,3,", "4,5,6,", "0,0,0,"}));
    EXPECT_EQ(read_file("n.prf"), crlf({"one", "two", ""}));
    EXPECT_EQ(read_file("h.prf"), crlf({"hint one", "hint two", "", "", ""}));
}

TEST_F(EditedTable, ALoadThatStopsCountsNoFileAsLoaded) {
    // Stopped at its second file, by the window's refresh, or at a bad field.
    const struct {
        const char* what;
        bool names_missing;
        bool refresh_fails;
        const char* records;
    } cases[] = {
        {"names file missing", true, false, "2\r\n1,2,3,\r\n4,5,6,\r\n"},
        {"refresh failed", false, true, "2\r\n1,2,3,\r\n4,5,6,\r\n"},
        {"bad field", false, false, "2\r\n1,2,3,\r\n4,x,6,\r\n"},
    };
    // The three cases stop the load at different depths: the bad "x" in read_records, before any
    // names file is read; the missing file in read_names(0); the refresh after all the reads.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_two_records();
        write_file("r.prf", c.records);
        if (c.names_missing) ::unlink("n.prf");
        TEditedTable table(layout());
        EXPECT_ANY_THROW(load_all(table, [&] {
            if (c.refresh_fails) throw runtime::EListError();
        }));
        // Taken after the failed load, so in the bad field case it holds the text with the "x",
        // and the refused save must leave even that as it is.
        const std::string before = read_file("r.prf");
        try {
            table.write_files();
            ADD_FAILURE() << "saved over a table loaded in part";
        } catch (const runtime::ERefused& e) {
            if (c.names_missing) {
                EXPECT_NE(std::string(e.what()).find("n.prf (File not found)"), std::string::npos);
            }
        }
        EXPECT_EQ(read_file("r.prf"), before);
        // Once the files are whole again, a complete Load lets saves through.
        write_two_records();
        // The same table object is loaded again, which shows that the block is lifted by a
        // complete load and does not last for the object's life.
        load_all(table);
        EXPECT_NO_THROW(table.write_files());
    }
}

// A names file can carry its own advice for a refused save, for a file
// the user has to make by hand.
TEST_F(EditedTable, ARefusalAfterALoadStoppedAtANamesFileGivesThatFilesAdvice) {
    table_files::TTableLayout with_advice = layout();
    with_advice.names_files[1].how_to_provide = "Сделайте h.prf вручную.";
    // The two advice checks below are opposites, so each pass proves that one text is present and
    // the other absent: a file's own advice replaces the general one and is not added to it.
    for (const bool advised : {false, true}) {
        SCOPED_TRACE(advised ? "advice" : "no advice");
        write_two_records();
        ::unlink("h.prf");
        TEditedTable table(advised ? with_advice : layout());
        EXPECT_ANY_THROW(load_all(table));
        try {
            table.write_files();
            ADD_FAILURE() << "saved over a table loaded in part";
        } catch (const runtime::ERefused& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("h.prf (File not found)"), std::string::npos) << message;
            EXPECT_EQ(message.find("Сделайте h.prf вручную.") != std::string::npos, advised) << message;
            EXPECT_EQ(message.find("подойдёт и пустой файл") != std::string::npos, !advised) << message;
            EXPECT_NE(message.find("«Загрузить» снова"), std::string::npos) << message;
        }
    }
}

// The edit to entry 1 stays in memory. write_files must succeed and leave h.prf with its two
// original lines, not the five a written file would get.
TEST_F(EditedTable, AFileTheEditorOnlyReadsIsNeitherWrittenNorGuarded) {
    write_two_records();
    TEditedTable table(layout(false));
    load_all(table);
    table.names[1].set_name(1, "changed");
    table.write_files();
    EXPECT_EQ(read_file("h.prf"), crlf({"hint one", "hint two"}));
}

// Field 2 fails on "7q" after field 1 has stored its 7, so both orders leave 7 and 0 in the
// record. Only the name differs: TextsFirst has stored it by then, FieldsFirst never gets that
// far.
TEST_F(EditedTable, StoreOrderDecidesWhatAFailedFieldLeaves) {
    const TRecordValues values{{TFieldValue::of_text(1, "7"), TFieldValue::of_text(2, "7q"), TFieldValue::of_text(3, "9")},
                               {std::string("name"), std::nullopt}};
    for (const StoreOrder order : {StoreOrder::TextsFirst, StoreOrder::FieldsFirst}) {
        // A new table for each order, otherwise the name stored in the first pass would still be
        // there in the second.
        TEditedTable table(layout());
        table.names[1].set_name(1, "hint kept");
        EXPECT_THROW(table.store(values, order), runtime::EConvertError);
        EXPECT_EQ(table.records.cell(1, 1), 7);
        EXPECT_EQ(table.records.cell(1, 2), 0);
        EXPECT_EQ(table.names[0].name(1), order == StoreOrder::TextsFirst ? "name" : "");
        EXPECT_EQ(table.names[1].name(1), "hint kept");  // no text given
    }
}

// The table knows what its files hold from the last Load or Save that
// succeeded, as a save would write it: a store that changes what a save
// writes differs from them, a save that fails leaves the difference and
// one that goes through ends it. A row past the count, a field that is not
// written and a name past the lines written are no difference.
TEST_F(EditedTable, KnowsWhetherASaveWouldWriteWhatItsFilesHold) {
    write_two_records();
    TEditedTable table(layout());
    EXPECT_FALSE(table.files_known());
    EXPECT_FALSE(table.matches_files());
    load_all(table);
    EXPECT_TRUE(table.files_known());
    EXPECT_TRUE(table.matches_files());
    table.records.set_cell(3, 1, 9);
    table.records.set_cell(1, 4, 9);
    table.names[1].set_name(6, "hint six");
    EXPECT_TRUE(table.matches_files());

    table.store({{TFieldValue::of_text(2, "7")}, {}}, StoreOrder::FieldsFirst);
    EXPECT_FALSE(table.matches_files());
    {
        runtime::FileFaultScope disk_full({runtime::FileOperation::Write, 1, ENOSPC, true});
        EXPECT_THROW(table.write_files(), runtime::EInOutError);
    }
    EXPECT_FALSE(table.matches_files());
    table.write_files();
    EXPECT_TRUE(table.matches_files());

    // A save into a folder without the files makes them known too.
    test_support::WorkingFolder empty;
    TEditedTable fresh(layout());
    fresh.write_files();
    EXPECT_TRUE(fresh.matches_files());
}

// add_record returns the new record's number, from 1 to 10 here. The refused eleventh call must
// leave the count at 10.
TEST_F(EditedTable, AFullTableTakesNoRecord) {
    TEditedTable table(layout());
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(table.add_record(), i);
    EXPECT_THROW(table.add_record(), runtime::ERefused);
    EXPECT_EQ(table.count(), 10);
}

}  // namespace
