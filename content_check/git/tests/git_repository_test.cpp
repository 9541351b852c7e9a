// Content in real git repositories, made by the tests: the checker as
// git-setup leaves it, git's diffs and merges through its drivers, and the
// pre-commit hook. Git's own settings of the machine are not read.

#include "content_check/tests/content_folders.h"
#include "runtime/code_page.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using content_check::testing::edit_line;
using content_check::testing::file_lines;
using content_check::testing::set_field;
using test_support::read_file;
using test_support::write_file;

struct ShellRun {
    int status;
    std::string out;  // standard output and error
};

// A shell line in the working folder; "$CHECKER" is the checker.
ShellRun sh(const std::string& line) {
    // The parentheses make 2>&1 hold for the whole line, not just for the last command of an &&
    // chain.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(("(" + line + ") 2>&1").c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), got);
    // release gives up the pipe before it is closed by hand; otherwise the unique_ptr would close
    // it a second time. pclose is called here for the exit status, which the deleter would throw
    // away.
    const int status = ::pclose(pipe.release());
    // -1 stands for a shell ended by a signal, so it equals neither 0 nor 1 in the expectations.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The content files hold names in the ANSI code page, while this source and the checker's text
// form are UTF-8.
std::string ansi(const char* utf8) { return runtime::utf8_to_ansi(utf8); }

const std::string kItems = "content/items_file.prf", kItemNames = "content/items_name_file.prf",
                  kMonsters = "content/mobs_file.prf", kQuestNames = "content/quest_name.prf",
                  kGround = "content/map01.prf";

// A repository whose folder "content" holds the sample content, all
// committed on "main".
class GitRepository : public ::testing::Test {
protected:
    // The folder member is built before this body runs, so the repository is made inside it.
    // CHECKER and SAMPLE go through the environment so that the shell lines can name them in
    // quotes, whatever their paths hold.
    GitRepository() {
        ::setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
        ::setenv("GIT_CONFIG_GLOBAL", "/dev/null", 1);
        ::setenv("CHECKER", CONTENT_CHECK_PROGRAM, 1);
        ::setenv("SAMPLE", SAMPLE_DIR, 1);
        expect_ok(
            "git init -q -b main . && git config user.name Designer && git config user.email designer@example.org"
            " && mkdir content && cp \"$SAMPLE\"/* content/");
    }

    void expect_ok(const std::string& line) {
        // A failed ASSERT leaves just this function; the calling test goes on, with the failure
        // recorded.
        const ShellRun run = sh(line);
        ASSERT_EQ(run.status, 0) << line << "\n" << run.out;
    }
    // Setup comes before the commit, so .gitattributes is committed with the content and the new
    // hook already checks this commit.
    void set_up_and_commit() { expect_ok("\"$CHECKER\" git-setup content && git add -A && git commit -q -m sample"); }

    test_support::WorkingFolder folder;
};

TEST_F(GitRepository, SetupOnAFreshRepositoryThenAgainChangesNothing) {
    const ShellRun first = sh("\"$CHECKER\" git-setup content");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_TRUE(holds(first.out, "content/.gitattributes")) << first.out;
    EXPECT_TRUE(holds(read_file("content/.gitattributes"),
                      "/items_file.prf -text -whitespace diff=rpg-content merge=rpg-content\n"));
    EXPECT_TRUE(holds(read_file("content/.gitattributes"), "/decor_block.bmp binary\n"));
    // Map files are covered by a prefix and a star, so map 7 stands for the pattern; "text: unset"
    // is how git reports -text.
    EXPECT_EQ(sh("git check-attr diff merge text -- content/map07.prf content/mobs_map_file07.prf").out,
              "content/map07.prf: diff: rpg-content\ncontent/map07.prf: merge: rpg-content\n"
              "content/map07.prf: text: unset\ncontent/mobs_map_file07.prf: diff: rpg-content\n"
              "content/mobs_map_file07.prf: merge: rpg-content\ncontent/mobs_map_file07.prf: text: unset\n");
    EXPECT_EQ(sh("git config --get merge.rpg-content.driver").out, "'" CONTENT_CHECK_PROGRAM "' merge %O %A %B %P\n");
    EXPECT_EQ(sh("git config --get diff.rpg-content.textconv").out, "'" CONTENT_CHECK_PROGRAM "' show\n");
    const std::string hook = read_file(".git/hooks/pre-commit");
    EXPECT_TRUE(holds(hook, "'" CONTENT_CHECK_PROGRAM "' --staged 'content' || exit 1\n")) << hook;
    struct stat info {};
    ASSERT_EQ(::stat(".git/hooks/pre-commit", &info), 0);
    // Git passes over a hook that cannot be executed, so the bits for user, group and others are
    // all asked for.
    EXPECT_EQ(info.st_mode & 0111, 0111u);

    const std::string attributes = read_file("content/.gitattributes"), ignored = read_file("content/.gitignore");
    // The phrase looked for is English, hence --lang en; without it the checker answers in Russian
    // in these tests.
    const ShellRun again = sh("\"$CHECKER\" git-setup content --lang en");
    EXPECT_EQ(again.status, 0);
    EXPECT_TRUE(holds(again.out, "nothing changed")) << again.out;
    EXPECT_EQ(read_file("content/.gitattributes"), attributes);
    EXPECT_EQ(read_file("content/.gitignore"), ignored);
    EXPECT_EQ(read_file(".git/hooks/pre-commit"), hook);

    // What a save leaves beside the files stays out of git; CR LF lines are
    // no whitespace fault.
    expect_ok(
        "mkdir content/.backup && touch content/.backup/items_file.prf.20250131-142500 && git add -A"
        " && git commit -q -m sample");
    EXPECT_EQ(sh("git ls-files content/.backup").out, "");
    // A change has to be there: with nothing changed, diff --check would pass whatever the
    // attributes say.
    set_field(kMonsters, 3, 4, "4");
    EXPECT_EQ(sh("git diff --check").status, 0);
}

// The hook has no mark line, so setup leaves it alone. Status 1 tells that something is left to do
// by hand, though the drivers are in place.
TEST_F(GitRepository, AHookItDidNotWriteIsLeftAndTheLineToAddIsGiven) {
    write_file(".git/hooks/pre-commit", "#!/bin/sh\nmake lint\n");
    const ShellRun run = sh("\"$CHECKER\" git-setup content");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(holds(run.out, "'" CONTENT_CHECK_PROGRAM "' --staged 'content' || exit 1")) << run.out;
    EXPECT_EQ(read_file(".git/hooks/pre-commit"), "#!/bin/sh\nmake lint\n");
    EXPECT_EQ(sh("git config --get diff.rpg-content.textconv").status, 0) << "the rest is set up";
}

TEST_F(GitRepository, DiffsNameTheRecordAndTheFieldThatChanged) {
    set_up_and_commit();
    edit_line(kQuestNames, 3, [](std::string& line) { line = ansi("Травы для знахаря"); });
    set_field(kMonsters, 3, 7, "3");
    const ShellRun diff = sh("git diff");
    // A line break in front ties the match to the start of a diff line; the record's number and
    // name come from the text form, not from the changed file.
    EXPECT_TRUE(holds(diff.out, "\n-3: Травы для алхимика\n+3: Травы для знахаря\n")) << diff.out;
    EXPECT_TRUE(holds(diff.out, "\n+2 «Серый волк»: Резерв=1; Вид=2; Тип=«Обычный»;")) << diff.out;
    EXPECT_TRUE(holds(diff.out, "; ID лута=3 «Стража крепости»;")) << diff.out;
    EXPECT_TRUE(holds(diff.out, "; ID лута=1 «Волчья стая»;")) << diff.out;

    // Both versions from git's history: the names come from the work tree.
    expect_ok("git commit -q -a -m 'quest 3 renamed, the wolf drops loot 3'");
    const ShellRun log = sh("git log -p -1");
    EXPECT_TRUE(holds(log.out, "\n+3: Травы для знахаря\n")) << log.out;
    EXPECT_TRUE(holds(log.out, "\n+2 «Серый волк»:")) << log.out;
    EXPECT_TRUE(holds(log.out, "; ID лута=3 «Стража крепости»;")) << log.out;
}

TEST_F(GitRepository, TheHookChecksWhatTheCommitWillHold) {
    set_up_and_commit();
    const std::string good = read_file(kMonsters);
    // The broken value goes into the index and the work tree is then put right, so only a check of
    // the index can refuse the commit.
    set_field(kMonsters, 3, 7, "x");
    expect_ok("git add content/mobs_file.prf");
    write_file(kMonsters, good);
    const ShellRun refused = sh("git commit -m 'a broken loot table, staged'");
    EXPECT_NE(refused.status, 0) << refused.out;
    EXPECT_TRUE(holds(refused.out, "mobs_file.prf:3:7: error:")) << refused.out;
    const ShellRun json = sh("\"$CHECKER\" --staged content --format json");
    EXPECT_EQ(json.status, 1);
    // The dot files are not among the 13: check_staged skips names that begin with a dot.
    EXPECT_TRUE(json.out.starts_with("{\"files_checked\":13,\"errors\":1,")) << json.out;

    // The reset leaves the index as committed; next comes the opposite case, a sound change staged
    // and a broken one in the work tree alone.
    expect_ok("git reset -q");
    edit_line(kQuestNames, 3, [](std::string& line) { line = ansi("Травы для знахаря"); });
    expect_ok("git add content/quest_name.prf");
    set_field(kItems, 2, 4, "x");
    const ShellRun accepted = sh("git commit -m 'quest 3 renamed'");
    EXPECT_EQ(accepted.status, 0) << accepted.out;
    EXPECT_NE(sh("\"$CHECKER\" content").status, 0) << "the working copy is broken all the same";
}

// Each side changes something next to the other's change: two fields of one monster, two cells of
// one row, and a count line and new record beside an edited item. Git's own merge by lines would
// stop at the shared monster and row lines.
TEST_F(GitRepository, ChangesOfDifferentFieldsCellsAndRecordsMergeCleanly) {
    set_up_and_commit();
    expect_ok("git checkout -q -b theirs");
    set_field(kMonsters, 3, 4, "9");                                 // the wolf's level
    edit_line(kGround, 5, [](std::string& row) { row[3] = '9'; });   // a cell of row 5
    edit_line(kItems, 1, [](std::string& count) { count = "14"; });  // item 14, added
    edit_line(kItems, 15, [](std::string& line) { line = "1,5,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"; });
    edit_line(kItemNames, 14, [](std::string& line) { line = ansi("Посох странника"); });
    expect_ok("git commit -q -a -m theirs && git checkout -q main");
    set_field(kMonsters, 3, 7, "3");                                 // the wolf's loot
    edit_line(kGround, 5, [](std::string& row) { row[20] = '0'; });  // another cell of row 5
    set_field(kItems, 4, 4, "6");                                    // item 3's level
    expect_ok("git commit -q -a -m ours");

    const ShellRun merge = sh("git merge -q -m merged theirs");
    ASSERT_EQ(merge.status, 0) << merge.out;
    const std::vector<std::string> wolf = {file_lines(kMonsters)[2]};
    EXPECT_TRUE(wolf[0].starts_with("1,2,1,9,12,0,3,")) << wolf[0];
    const std::string row = file_lines(kGround)[4];
    EXPECT_EQ(row[3], '9');
    EXPECT_EQ(row[20], '0');
    const std::vector<std::string> items = file_lines(kItems);
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(items[0], "14");
    EXPECT_TRUE(items[3].starts_with("1,3,3,6,")) << items[3];
    EXPECT_EQ(file_lines(kItemNames).back(), ansi("Посох странника"));
    const ShellRun check = sh("\"$CHECKER\" content");
    EXPECT_EQ(check.status, 0) << check.out;
}

TEST_F(GitRepository, AnItemAddedOnBothSidesIsAConflictOfThatRecordAlone) {
    set_up_and_commit();
    // Both sides give the new item number 14 but another icon and name; the count they write is
    // the same, so it is no conflict.
    const auto add_item = [](const char* icon, const char* name) {
        edit_line(kItems, 1, [](std::string& count) { count = "14"; });
        edit_line(kItems, 15, [&](std::string& line) {
            line = std::string("1,") + icon + ",1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
        });
        edit_line(kItemNames, 14, [&](std::string& line) { line = ansi(name); });
    };
    expect_ok("git checkout -q -b theirs");
    add_item("5", "Посох странника");
    expect_ok("git commit -q -a -m theirs && git checkout -q main");
    const std::vector<std::string> before = file_lines(kItems);
    add_item("6", "Кольцо ветра");
    expect_ok("git commit -q -a -m ours");

    const ShellRun merge = sh("git merge -q -m merged theirs");
    EXPECT_NE(merge.status, 0);
    EXPECT_TRUE(holds(merge.out,
                      "content/items_file.prf: конфликт: предмет 14 «Кольцо ветра»: добавлено с обеих "
                      "сторон под одним номером, по-разному"))
        << merge.out;
    // The file expected is the count, the 13 items as they were, and one set of marks round item
    // 14. Comparing all 19 lines shows that the count 14 stays outside the marks and that nothing
    // else was touched.
    std::vector<std::string> marked(before.begin(), before.begin() + 14);
    marked[0] = "14";
    for (const char* line : {"<<<<<<< ours", "1,6,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,",
                             "=======", "1,5,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,", ">>>>>>> theirs"})
        marked.push_back(line);
    EXPECT_EQ(file_lines(kItems), marked);

    const ShellRun check = sh("\"$CHECKER\" content --lang en");
    EXPECT_EQ(check.status, 1);
    // The checker names the line of the first mark: 15 after the count and 13 items, 14 after 13
    // names.
    EXPECT_TRUE(holds(check.out, "items_file.prf:15: error: merge conflict:")) << check.out;
    EXPECT_TRUE(holds(check.out, "items_name_file.prf:14: error: merge conflict:")) << check.out;
}

TEST_F(GitRepository, AFileNotInTheProgramsFormIsMergedByLinesAndTheDriverSaysWhy) {
    // A loot names file made by hand, with LF line ends.
    std::string names;
    // Fifty names leave 37 lines between the two edits, at 2 and 40, so a merge by lines takes
    // both.
    for (int k = 1; k <= 50; ++k) names += ansi("Лут ") + std::to_string(k) + "\n";
    write_file("content/loot_name_file.prf", names);
    set_up_and_commit();
    const auto rename = [](int line, const char* name) {
        std::string text = read_file("content/loot_name_file.prf");
        // The line end is part of the search, so "Лут 4" would not be found inside "Лут 40".
        // Replacing within the whole text keeps the LF ends that this test is about.
        const std::string old = ansi("Лут ") + std::to_string(line) + "\n";
        text.replace(text.find(old), old.size(), ansi(name) + "\n");
        write_file("content/loot_name_file.prf", text);
    };
    expect_ok("git checkout -q -b theirs");
    rename(40, "Сокровища кургана");
    expect_ok("git commit -q -a -m theirs && git checkout -q main");
    rename(2, "Разбойники");
    expect_ok("git commit -q -a -m ours");

    const ShellRun merge = sh("git merge -q -m merged theirs");
    EXPECT_EQ(merge.status, 0) << merge.out;
    EXPECT_TRUE(holds(merge.out,
                      "content/loot_name_file.prf: общая версия, строка 1: не в том виде, в каком её "
                      "пишут программы; файл слит построчно, как git сливает текст"))
        << merge.out;
    const std::string merged = read_file("content/loot_name_file.prf");
    EXPECT_TRUE(holds(merged, ansi("\nРазбойники\n")) && holds(merged, ansi("\nСокровища кургана\n"))) << merged;
}

}  // namespace
