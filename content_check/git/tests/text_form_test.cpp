// The text form of the files, as git diff shows them: values in the words
// of the field catalogue, and every byte the programs would write
// otherwise told.

#include "content_check/git/text_form.h"
#include "content_check/tests/content_folders.h"
#include "content/fields.h"
#include "runtime/code_page.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using content::fields::file_kind;
using content::fields::FileKind;
using content_check::git::text_form;
using content_check::git::TNamesAtHand;

// The defaults are no names at hand and Russian labels; a test that wants English has to pass the
// names as well, if only {}.
std::string form(FileKind kind, const std::string& bytes, const TNamesAtHand& names = {}, bool english = false) {
    return text_form(file_kind(kind), bytes, names, english);
}

// The line of the text form that begins so.
std::string line_of(const std::string& text, const std::string& start) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // The match is by prefix, so "1 " finds record 1 when a name follows its number, and "1:"
        // when none does.
        if (line.starts_with(start)) return line;
        at = end + 1;
    }
    // The missing start is told in the result, so a failed comparison shows what was looked for.
    return "(no line " + start + ")";
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TextForm, RecordsInWordsWithTheNamesAtHand) {
    test_support::WorkingFolder folder;
    // The files are opened by bare names, so the working folder has to exist and hold the sample
    // before the names are gathered and the files read.
    content_check::testing::copy_sample_folder();
    const TNamesAtHand names = TNamesAtHand::of_folder("");
    const std::string loots = form(FileKind::Loots, test_support::read_file("loot_file.prf"), names);
    EXPECT_EQ(line_of(loots, "Лут"), "Лут: 6");
    // Three kinds of value in one line: an id with the name it stands for, a plain number such as
    // a chance of 40, and a 0 that names nothing and is told so.
    EXPECT_TRUE(holds(line_of(loots, "1 "),
                      "1 «Волчья стая»: Название=1 «Волчья стая»; Предмет 1=11 «Сломанная "
                      "подкова»; Шанс 1=40; Предмет 2=1 «Ржавый меч»; Шанс 2=10; Предмет 3=0 (нет);"))
        << loots;

    const std::string monsters = form(FileKind::Monsters, test_support::read_file("mobs_file.prf"), names, true);
    // English changes the labels alone: the record's name and the entry «Обычный» stay in the
    // language of the data.
    EXPECT_TRUE(holds(line_of(monsters, "2 "), "2 «Серый волк»: Reserved=1; Model=2; Rank=«Обычный»;")) << monsters;
    EXPECT_TRUE(holds(line_of(monsters, "2 "), "; Loot table=1 «Волчья стая»;")) << monsters;

    // What a quest's id names follows its kind.
    const std::string quests = form(FileKind::Quests, test_support::read_file("quest_attr.prf"), names);
    // The same field holds 11 and 3 in the two quests, and is looked up among items in one and
    // among monsters in the other, as the requirement before it says.
    EXPECT_TRUE(holds(line_of(quests, "1 "), "Требование 1=«найти предмет»; Требование 1: ID=11 «Сломанная подкова»;"));
    EXPECT_TRUE(holds(line_of(quests, "2 "), "Требование 1=«убить монстра»; Требование 1: ID=3 «Гоблин-лучник»;"));
    EXPECT_TRUE(holds(line_of(quests, "6:"), "6: Требование 1=")) << "quests beyond 5 keep no name";

    // Without names at hand, the numbers alone.
    EXPECT_TRUE(holds(form(FileKind::Loots, test_support::read_file("loot_file.prf")), "1: Название=1; Предмет 1=11;"));
}

TEST(TextForm, AnEntryBesideItsValueWhereItsTextAloneWouldNotTellIt) {
    // Fields 16 and 18 hold 9 and 10. Both entries read «-------», so without the number a change
    // from one to the other would not show in a diff.
    const std::string monster = "1\r\n1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,9,0,10,0,0,0,0,0,0,0,\r\n";
    const std::string shown = form(FileKind::Monsters, monster);
    EXPECT_TRUE(holds(shown, "Способность 1=«-------» (9);")) << shown;  // seventeen entries read so
    EXPECT_TRUE(holds(shown, "Способность 2=«-------» (10);")) << shown;

    // Three spawns for three cases: 19 has an entry whose text is «16» and could be taken for the
    // value, so the number follows it; -1 is nothing chosen; 40 is not in the list. The last two
    // have no name after their record number.
    const std::string spawns = "3\r\n0,0,19,1,0,\r\n0,0,-1,1,0,\r\n0,0,40,1,0,\r\n";
    EXPECT_EQ(form(FileKind::Spawns, spawns),
              "Места появления: 3\n"
              "1 «16»: X=0; Y=0; Монстр=«16» (19); Количество=1; Стражник?=0\n"
              "2: X=0; Y=0; Монстр=-1 (ничего не выбрано); Количество=1; Стражник?=0\n"
              "3: X=0; Y=0; Монстр=40 (нет в списке); Количество=1; Стражник?=0\n");
}

// The first three cases hold the same spawn and differ only in bytes: line ends, a leading zero, a
// plus sign, a tail after the last comma. The notes in brackets are what tells them apart. The
// later cases are lines that cannot be shown as records at all, and these are given as their
// bytes.
TEST(TextForm, BytesThatTheProgramsWouldReadOrWriteOtherwiseAreTold) {
    const struct {
        FileKind kind;
        const char* bytes;
        const char* shown;
    } cases[] = {
        {FileKind::Spawns, "1\r\n240,120,1,2,0,\r\n",
         "Места появления: 1\n1 «Зомби»: X=240; Y=120; Монстр=«Зомби»; Количество=2; Стражник?=0\n"},
        {FileKind::Spawns, "1\n240,120,1,2,0,",
         "Места появления: 1 [конец строки LF]\n1 «Зомби»: X=240; Y=120; Монстр=«Зомби»; Количество=2; Стражник?=0 "
         "[нет конца строки]\n"},
        {FileKind::Spawns, "01\r\n+240,120,1,2,0,7\r\n",
         "Места появления: 1 [в файле: «01»]\n1 «Зомби»: X=240; Y=120; Монстр=«Зомби»; Количество=2; Стражник?=0 "
         "[в файле: «+240,120,1,2,0,7»]\n"},
        {FileKind::Spawns, "3\r\n1,2,x,\r\n2!,0,\r\n",
         "Места появления: 3\n1: (не читается) «1,2,x,»\n2: (пропускается: «!» в позиции 2) «2!,0,»\n3: (нет "
         "строки)\n"},
        {FileKind::Spawns, "0\r\n\r\n5,",
         "Места появления: 0\nпосле записей, строка 2: «»\nпосле записей, строка 3: «5,» [нет конца строки]\n"},
        {FileKind::Spawns, "ten\r\n1,\r\n", "Места появления: «ten» (не число)\nстрока 2: «1,»\n"},
        {FileKind::QuestHints, "a\rb\r\n\x1A\r\n", "Подсказки квестов\n1: a␍b\n2: ␚\n"},
        {FileKind::Spawns, "", "Места появления: (пустой файл)\n"},
    };
    // A set keeps one of each form, so its size falls below the number of cases as soon as two of
    // them read alike. git diff would then show no difference between files that do differ.
    std::set<std::string> forms;
    for (const auto& c : cases) {
        EXPECT_EQ(form(c.kind, c.bytes), c.shown) << c.bytes;
        forms.insert(form(c.kind, c.bytes));
    }
    EXPECT_EQ(forms.size(), std::size(cases)) << "files of other bytes have other forms";
}

TEST(TextForm, AMapAsItsRowsWithTheCellsApart) {
    std::string ground;
    // Row 2 is 29 ones and a 9, so a row or a cell shown out of its place would be noticed; the
    // other rows are zeros.
    for (int y = 1; y <= 30; ++y) ground += (y == 2 ? std::string(29, '1') + "9" : std::string(30, '0')) + "\r\n";
    const std::string shown = form(FileKind::Ground, ground);
    EXPECT_EQ(line_of(shown, "2:"), "2: 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 9");
    // The first two digits of row 1 become "1a". Cell 1 can still be read, cell 2 cannot, and the
    // whole row is then given as its bytes.
    EXPECT_EQ(line_of(form(FileKind::Ground, "1a" + ground.substr(2)), "1:"),
              "1: (не читается) «1a" + std::string(28, '0') + "»");
    std::string decorations;
    // Decorations take two digits for a cell: 58 zeros are 29 cells of 00, and 28 is the
    // thirtieth.
    for (int y = 1; y <= 30; ++y) decorations += std::string(58, '0') + "28\r\n";
    EXPECT_TRUE(line_of(form(FileKind::Decorations, decorations + "x\r\n"), "30:").ends_with(" 00 28"));
    // The map ends at row 30, so the extra line is told by its number in the file, 31.
    EXPECT_EQ(line_of(form(FileKind::Decorations, decorations + "x\r\n"), "после"), "после карты, строка 31: «x»");
}

}  // namespace

namespace {

// A file git left with conflict marks holds two versions at once: its form
// says so and gives its lines as they are, by their line numbers, so that
// no mark is taken for a record and no record for the one of another
// number.
TEST(TextForm, AFileWithConflictMarksShowsItsLinesAsTheyAre) {
    // The file holds ANSI bytes and the form is compared with UTF-8 text, so names are converted
    // on this path as well.
    const std::string names = runtime::utf8_to_ansi(
        "Меч\r\n<<<<<<< ours\r\nЩит Б\r\n=======\r\nЩит С\r\n>>>>>>> theirs\r\nЛук\r\n");
    EXPECT_EQ(form(FileKind::ItemNames, names),
              "Названия предметов: конфликт слияния git, метки со строки 2; строки файла как есть:\n"
              "1| Меч\n2| <<<<<<< ours\n3| Щит Б\n4| =======\n5| Щит С\n6| >>>>>>> theirs\n7| Лук\n");
    // The first line, 2, would be the count of a table. With marks in the file it is shown as a
    // line like the others.
    EXPECT_TRUE(form(FileKind::Items, "2\r\n<<<<<<< ours\r\n1,1\r\n=======\r\n1,2\r\n>>>>>>> theirs\r\n", {}, true)
                    .starts_with("Items: a git merge conflict, marks from line 2; the file's lines as they are:\n"
                                 "1| 2\n2| <<<<<<< ours\n"));
    // The notes on line ends are kept in this form too: here the last mark has no end.
    EXPECT_TRUE(holds(form(FileKind::ItemNames, "a\n<<<<<<< x\nb\n=======\nc\n>>>>>>> y"),
                      "6| >>>>>>> y [нет конца строки]"));
}

}  // namespace
