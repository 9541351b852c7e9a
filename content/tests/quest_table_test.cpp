#include "content/tests/quest_lines.h"
#include "content/quest_table.h"
#include "runtime/exceptions.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

using namespace content;

using table_files::TFieldValue;
using quest_test::quest_line;
using test_support::crlf;
using test_support::exists;
using test_support::read_file;
using test_support::write_file;

namespace {

// Counts line ends, so a last line without one would not be counted. A quest file of 8 quests
// gives 9, as the count has a line of its own.
std::size_t lines_of(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// Writes count quest lines (quest q begins with kind 1, id q) and five
// names and hints.
void write_quests(int count) {
    std::string records = std::to_string(count) + "\r\n";
    // Quest 3 becomes "1,3,30," followed by zeros, so id and amount tell which quest a row came
    // from. With a count of 0 the file is the count line alone.
    for (int quest = 1; quest <= count; ++quest) records += quest_line({1, quest, 10 * quest}) + "\r\n";
    write_file("quest_attr.prf", records);
    write_file("quest_name.prf", crlf({"q1", "q2", "q3", "q4", "q5"}));
    write_file("quest_tip.prf", crlf({"h1", "h2", "h3", "h4", "h5"}));
}

// What the window did during a load, in order.
struct RecordedView {
    std::vector<std::string> calls;
    // The callbacks hold a pointer to this object, so it must stay in place for as long as the
    // view is used. Their order here is the order of the view's members.
    TQuestView view() {
        return {
            [this] { calls.push_back("empty"); },
            [this](const std::string& name) { calls.push_back("append " + name); },
            [this](const std::string& hint) { calls.push_back("hint " + hint); },
            [this](const std::string& name) { calls.push_back("name " + name); },
            [this] { calls.push_back("loader"); },
        };
    }
};

// The window's values: condition 1's kind, id and amount given, the rest 0.
TQuestValues values(std::string kind, std::string id, std::string amount, std::string name, std::string hint) {
    TQuestValues v;
    // The kind goes in as a number and must parse here, while id and amount stay texts for the
    // store to convert. That lets a test pass an amount such as "x" and have the save fail on it.
    v.fields = {TFieldValue::of_number(1, std::stoi(kind)), TFieldValue::of_text(2, std::move(id)),
                TFieldValue::of_text(3, std::move(amount))};
    v.name = std::move(name);
    v.hint = std::move(hint);
    return v;
}

// Gives each test a working folder, an unloaded table and a window that records its calls.
class QuestTable : public testing::Test {
protected:
    void load() { quests.load_quests(window.view()); }
    test_support::WorkingFolder folder;
    TQuestTable quests;
    RecordedView window;
};

// Condition n starts at field 3n - 2, so condition 5 has fields 13 to 15. Actions follow from 16
// on, and action 5 ends at 30, the last field of a quest line.
TEST(QuestFields, ConditionsThenActionsInThreeFieldsEach) {
    EXPECT_EQ(condition_fields(1).kind, 1);
    EXPECT_EQ(condition_fields(5).amount, 15);
    EXPECT_EQ(action_fields(1).kind, 16);
    EXPECT_EQ(action_fields(5).amount, 30);
}

// Lines are joined with nothing between them: the space in the first case belongs to its line,
// while "one" and "two" run together. Of seven lines the last two are dropped.
TEST(HintLines, TheFirstFiveShownLinesJoined) {
    const struct {
        std::vector<std::string> lines;
        std::string hint;
    } cases[] = {
        {{"Найди ", "кузнеца"}, "Найди кузнеца"},
        {{"one", "two"}, "onetwo"},
        {{"1", "2", "3", "4", "5", "6", "7"}, "12345"},
        {{"a", "", "b"}, "ab"},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(hint_from_lines(c.lines), c.hint);
}

TEST_F(QuestTable, LoadReadsTableThenHintsThenNamesAndShowsTheCurrentQuest) {
    write_quests(8);
    // A view that looks at the table when the list is emptied.
    std::string seen_at_empty;
    TQuestView view = window.view();
    // Replaces the recording callback, so it has to add "empty" itself or the order checked below
    // would lack it.
    view.empty_list = [&] {
        seen_at_empty = "hint1=" + quests.hint(1) + " name1=" + quests.name(1) + " count=" +
                        std::to_string(quests.count());
        window.calls.push_back("empty");
    };
    quests.current = 2;
    quests.load_quests(view);
    EXPECT_EQ(seen_at_empty, "hint1=h1 name1= count=8") << "hints read, names not yet";
    // Eight quests still give five entries, one for each line of the names file. The hint and name
    // of quest 2 are shown only after the list is filled, and the loader call comes last.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"empty", "append q1", "append q2", "append q3", "append q4",
                                                      "append q5", "hint h2", "name q2", "loader"}));
    EXPECT_EQ(quests.current, 2);
    // Quests beyond the five listed ones are loaded all the same.
    EXPECT_EQ(quests.records.cell(8, 2), 8);
}

TEST_F(QuestTable, FilesKeepTheirLengthsFromSaveToSave) {
    const struct {
        int quests;
        std::size_t quest_lines;
    } cases[] = {{8, 9}, {2, 3}, {5, 6}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quests);
        write_quests(c.quests);
        TQuestTable table;
        table.load_quests(window.view());
        // Saves twice, since a file that gained or lost a line with each save might still look
        // right after the first.
        for (int save = 1; save <= 2; ++save) {
            table.save_quests(values("2", "7", "1", "Имя", "Подсказка"));
            EXPECT_EQ(lines_of(read_file("quest_attr.prf")), c.quest_lines);
            EXPECT_EQ(lines_of(read_file("quest_name.prf")), 5u);
            EXPECT_EQ(lines_of(read_file("quest_tip.prf")), 5u);
        }
    }
}

TEST_F(QuestTable, TwoQuestsStillWriteFiveNamesAndHints) {
    write_file("quest_attr.prf", crlf({"2", quest_line({1, 1, 1}).c_str(), quest_line({2, 2, 2}).c_str()}));
    write_file("quest_name.prf", crlf({"Первый", "Второй"}));
    write_file("quest_tip.prf", crlf({"Совет"}));
    load();
    // Name 4 lies beyond the count of 2, yet the save writes it: the names file has five lines
    // whatever the count is. Set after the load, so that the load cannot replace it.
    quests.names[0].set_name(4, "set earlier in the run");  // names
    quests.save_quests(values("3", "4", "5", "Первый", "Совет"));
    EXPECT_EQ(read_file("quest_name.prf"), crlf({"Первый", "Второй", "", "set earlier in the run", ""}));
    // The file held one hint; the four lines it lacked are written as empty ones.
    EXPECT_EQ(read_file("quest_tip.prf"), crlf({"Совет", "", "", "", ""}));
    EXPECT_EQ(read_file("quest_attr.prf"), crlf({"2", quest_line({3, 4, 5}).c_str(), quest_line({2, 2, 2}).c_str()}));
}

TEST_F(QuestTable, ReadingRulesOfQuestLines) {
    // Only provides names and hints so that the load can finish; the quest file is replaced at
    // once.
    write_quests(0);
    write_file("quest_attr.prf", crlf({"4", quest_line({1, 1, 1}).c_str(),
                                       "1!,5,5,",    // quest 2: "!" second, skipped
                                       "7,",         // quest 3: shorter than 3, read
                                       ""}));        // quest 4: empty, changes nothing
    // Nines in rows 2 and 4 show that a skipped line and an empty line leave their rows as they
    // were, though both still count as quests.
    for (int field = 1; field <= 3; ++field) {
        quests.records.set_cell(2, field, 9);
        quests.records.set_cell(4, field, 9);
    }
    load();
    EXPECT_EQ(quests.count(), 4);
    EXPECT_EQ(quests.records.cell(2, 1), 9);
    EXPECT_EQ(quests.records.cell(2, 2), 9);
    EXPECT_EQ(quests.records.cell(3, 1), 7);
    EXPECT_EQ(quests.records.cell(4, 3), 9);
}

TEST_F(QuestTable, ACountOfTwelveStillGivesFiveListEntries) {
    write_quests(12);
    load();
    EXPECT_EQ(std::count_if(window.calls.begin(), window.calls.end(),
                            [](const std::string& call) { return call.starts_with("append"); }),
              5);
    EXPECT_EQ(quests.count(), 12);
    // Quests 6 to 12 are written back by every save.
    quests.save_quests(values("1", "1", "10", "q1", "h1"));
    EXPECT_EQ(lines_of(read_file("quest_attr.prf")), 13u);
    // Quest 12 has no list entry, but its line must come back unchanged or a save would lose it.
    EXPECT_TRUE(read_file("quest_attr.prf").ends_with(quest_line({1, 12, 120}) + "\r\n"));
}

TEST_F(QuestTable, ALoadThatStopsLeavesWhatItsFilesDidNotReach) {
    // The cases follow the load's order. The count is checked before it is taken over, so a bad
    // one leaves 3. A bad field comes later: the count is already 2 and quest 1 already has id 5.
    // The list is emptied only once the hints are read, so only the missing names file leaves it
    // empty.
    const struct {
        const char* what;
        const char* records;  // nullptr: no quest file
        bool hints_there;
        bool names_there;
        const char* message;
        std::int32_t count;    // afterwards
        std::int32_t row1_id;  // field 2 of quest 1 afterwards
        const char* hint1;
        bool list_emptied;
    } cases[] = {
        {"no quest file", nullptr, true, true, "File not found", 3, 77, "old hint", false},
        {"count not an integer", "2 \r\n", true, true, "'2 ' is not a valid integer value", 3, 77, "old hint",
         false},
        {"count above 100", "101\r\n", true, true, "101", 3, 77, "old hint", false},
        {"count below 0", "-1\r\n", true, true, "-1", 3, 77, "old hint", false},
        {"bad field", "2\r\n1,5,1,\r\n1,x,\r\n", true, true, "'x' is not a valid integer value", 2, 5, "old hint",
         false},
        {"no hints file", "1\r\n1,6,1,\r\n", false, true, "File not found", 1, 6, "old hint", false},
        {"no names file", "1\r\n1,6,1,\r\n", true, false, "File not found", 1, 6, "h1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder fresh;
        TQuestTable table;
        // Stands for an earlier state of the table; what a case still finds of it afterwards was
        // not reached by the load.
        table.records.set_count(3);
        table.records.set_cell(1, 2, 77);
        table.names[1].set_name(1, "old hint");
        table.names[0].set_name(1, "old name");
        write_quests(0);
        if (c.records) write_file("quest_attr.prf", c.records);
        else ::unlink("quest_attr.prf");
        if (!c.hints_there) ::unlink("quest_tip.prf");
        if (!c.names_there) ::unlink("quest_name.prf");
        RecordedView view;
        try {
            table.load_quests(view.view());
            ADD_FAILURE() << "the load went through";
        } catch (const runtime::Exception& e) {
            // Looks for the expected text anywhere in the message, as for the count cases only the
            // number itself is given.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(table.count(), c.count);
        EXPECT_EQ(table.records.cell(1, 2), c.row1_id);
        EXPECT_EQ(table.hint(1), c.hint1);
        // Holds in every case, because names are read last and none of these loads gets through
        // them.
        EXPECT_EQ(table.name(1), "old name");
        EXPECT_EQ(view.calls, c.list_emptied ? std::vector<std::string>{"empty"} : std::vector<std::string>{});
    }
}

TEST_F(QuestTable, ABadFieldStopsTheStoreBeforeNameAndHint) {
    write_quests(2);
    load();
    TQuestValues bad = values("3", "8", "x", "Новое имя", "Новая подсказка");
    // Comes after the bad amount in the list, so it shows that the store stops there: field 4
    // keeps 0 and the amount keeps 10, while kind and id are already changed.
    bad.fields.push_back(TFieldValue::of_text(4, "5"));
    EXPECT_THROW(quests.save_quests(bad), runtime::EConvertError);
    EXPECT_EQ(quests.records.cell(1, 1), 3);
    EXPECT_EQ(quests.records.cell(1, 2), 8);
    EXPECT_EQ(quests.records.cell(1, 3), 10);
    EXPECT_EQ(quests.records.cell(1, 4), 0);
    // Name and hint are stored after the fields, so a bad field leaves both as loaded.
    EXPECT_EQ(quests.name(1), "q1");
    EXPECT_EQ(quests.hint(1), "h1");
    EXPECT_EQ(read_file("quest_attr.prf"), crlf({"2", quest_line({1, 1, 10}).c_str(), quest_line({1, 2, 20}).c_str()}));
}

TEST_F(QuestTable, NoSaveBeforeACompleteLoadReplacesAnyOfTheThreeFiles) {
    // Which file holds data this run has not loaded; the others are empty.
    const struct {
        const char* what;
        const char* records;
        const char* names;
        const char* hints;
    } cases[] = {
        {"quests", "1\r\n1,2,3,\r\n", "", ""},
        {"names", "0\r\n", "\r\nName\r\n", ""},
        {"hints", "0\r\n", "", "Hint\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder fresh;
        write_file("quest_attr.prf", c.records);
        write_file("quest_name.prf", c.names);
        write_file("quest_tip.prf", c.hints);
        TQuestTable table;
        EXPECT_THROW(table.save_quests(values("0", "0", "0", "name", "hint")), runtime::ERefused);
        EXPECT_EQ(read_file("quest_attr.prf"), c.records);
        EXPECT_EQ(read_file("quest_name.prf"), c.names);
        EXPECT_EQ(read_file("quest_tip.prf"), c.hints);
    }
}

TEST_F(QuestTable, ALoadStoppedAtAMissingNamesOrHintsFileIsNotComplete) {
    for (const char* missing : {"quest_tip.prf", "quest_name.prf"}) {
        SCOPED_TRACE(missing);
        test_support::WorkingFolder fresh;
        write_quests(3);
        ::unlink(missing);
        const std::string records = read_file("quest_attr.prf");
        TQuestTable table;
        RecordedView view;
        EXPECT_THROW(table.load_quests(view.view()), runtime::EInOutError);
        try {
            table.save_quests(values("0", "0", "0", "", ""));
            ADD_FAILURE() << "saved over quests loaded in part";
        } catch (const runtime::ERefused& e) {
            // The refusal must name the file that stopped the load, so that the user knows which
            // one to provide.
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
        EXPECT_EQ(read_file("quest_attr.prf"), records);
        // The refused save must not create the missing file either.
        EXPECT_FALSE(exists(missing));
        // Providing the file and loading again makes saves possible.
        write_file(missing, "");
        // An empty file is enough to complete the load, and the same table can then save; the
        // earlier failure does not stay with it.
        table.load_quests(view.view());
        EXPECT_NO_THROW(table.save_quests(values("0", "0", "0", "", "")));
    }
}

TEST_F(QuestTable, SaveBeforeAnyLoadCreatesTheFilesWhereThereAreNone) {
    quests.save_quests(values("0", "0", "0", "ЫыblbI", "Memo1"));
    // With no quests the values of the current row are not written, only the count. Name and hint
    // still go to the first of their five lines.
    EXPECT_EQ(read_file("quest_attr.prf"), "0\r\n");
    EXPECT_EQ(read_file("quest_name.prf"), crlf({"ЫыblbI", "", "", "", ""}));
    EXPECT_EQ(read_file("quest_tip.prf"), crlf({"Memo1", "", "", "", ""}));
    // The files are now this run's own: saving again is no loss.
    EXPECT_NO_THROW(quests.save_quests(values("0", "0", "0", "x", "y")));
}

TEST_F(QuestTable, AddingAQuestKeepsWhatItsRowHeldAndStopsAtOneHundred) {
    write_quests(5);
    load();
    // Row 6 lies beyond the five loaded quests. Adding only raises the count over it, so the 4 set
    // here becomes part of the new quest.
    quests.records.set_cell(6, 1, 4);
    EXPECT_EQ(quests.add_quest(), 6);
    EXPECT_EQ(quests.count(), 6);
    EXPECT_EQ(quests.records.cell(6, 1), 4);
    EXPECT_EQ(quests.records.cell(6, 2), 0);
    EXPECT_EQ(quests.name(6), "");
    EXPECT_EQ(quests.hint(6), "");
    EXPECT_FALSE(exists("quest_attr.prf.tmp"));
    // The six lines are the count and the five quests written at the start.
    EXPECT_EQ(lines_of(read_file("quest_attr.prf")), 6u) << "adding writes nothing";

    while (quests.count() < 100) quests.add_quest();
    // The refused call leaves the count at 100, which is also the highest count a load accepts, so
    // a full table can be saved and read again.
    EXPECT_THROW(quests.add_quest(), runtime::ERefused);
    EXPECT_EQ(quests.count(), 100);
    quests.save_quests(values("0", "0", "0", "q1", "h1"));
    EXPECT_EQ(lines_of(read_file("quest_attr.prf")), 101u);
}

}  // namespace
