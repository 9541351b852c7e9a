// The recovery at a start, load or save: it completes or undoes what a save
// of this folder left, and does nothing by any other journal.

#include "runtime/exceptions.h"
#include "runtime/file_descriptor.h"
#include "save/save_journal.h"
#include "save/save_messages.h"
#include "save/save_transaction.h"
#include "journal_fixtures.h"
#include "system_fixtures.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;
using runtime::SaveJournal;
using runtime_tests::failure_of;
using test_support::list_folder;
using test_support::read_file;
using test_support::write_file;

namespace {

// Each test lays out by hand what a killed save would leave, runs finish_interrupted_saves() and
// compares the files afterwards. The journal's state gives the direction: Committed is carried to
// its end, Prepared is taken back. An entry's number ties it to its work files, so entry 2 goes
// with work("2") or work("2.copy"), and its backup with work("2.backup"). Journals are bound to
// the current folder when their text is made, so a test enters its folder and writes the user's
// files first. Failures are compared as text through failure_of(), where an empty string means
// nothing was thrown.
constexpr const char* kSave = runtime_tests::kJournalSave;
using runtime_tests::entry;
using runtime_tests::journal_here;
using runtime_tests::work;
using runtime::folder_of;

// Two kills one after the other in the same folder. The first journal is Committed with its
// entries at different stages, so the recovery has to tell finished steps from open ones; the
// second is Prepared, and what it had laid out must go. The second half starts from the files the
// first half left, so its expected lists include them.
TEST(SaveRecovery, CompletesADecidedSaveAndUndoesAnUndecidedOne) {
    using Road = SaveJournal::Road;
    test_support::WorkingFolder folder;
    ::mkdir(".backup", 0755);
    // No work("1") is laid beside it, because a rename uses up its work file. Entry 1 has to count
    // as done from a.prf already holding "new a", not fail for the missing work file.
    write_file("a.prf", "new a");  // renamed before the kill
    write_file("b.prf", "old b");
    write_file(work("2"), "new b");
    // A rewrite in place can stop in the middle of the file, so the full new content must still
    // exist elsewhere: work("3.copy") is what the recovery writes from.
    write_file("c.prf", "new c, half-written in place");
    write_file(work("3.copy"), "new c");
    // The backup too still has its work name; its dated name stands only in the journal's Backup
    // entry, which shares the number 2 with the rename of b.prf.
    write_file(".backup/" + work("2.backup"), "old b");
    write_file(".save-in-progress",
               runtime::journal_text(journal_here(
                   SaveJournal::State::Committed,
                   {entry(Road::Rename, 1, "new a", "a.prf"), entry(Road::Rename, 2, "new b", "b.prf"),
                    entry(Road::Backup, 2, "old b", "b.prf.20240131-235959"), entry(Road::InPlace, 3, "new c", "c.prf")})));
    runtime::finish_interrupted_saves();
    EXPECT_EQ(read_file("a.prf"), "new a");
    EXPECT_EQ(read_file("b.prf"), "new b");
    EXPECT_EQ(read_file("c.prf"), "new c");
    EXPECT_EQ(read_file(".backup/b.prf.20240131-235959"), "old b");
    EXPECT_EQ(list_folder(), "a.prf b.prf c.prf");
    // Counted apart because list_folder() does not show ".backup". One entry means the backup was
    // moved to its dated name: a copy would have left work("2.backup") as a second one.
    EXPECT_EQ(std::distance(fs::directory_iterator(".backup"), {}), 1);

    // The new content of a file whose link leads into another folder waits there.
    ::mkdir("elsewhere", 0755);
    ::symlink("elsewhere/far.prf", "far.prf");
    // The entry below says the new content is "x", yet this file holds 13 other bytes. It must be
    // removed all the same: a save killed before its decision may have stopped halfway through
    // writing, so an undo cannot ask for matching content.
    write_file("elsewhere/" + work("1"), "never decided");
    write_file(".backup/" + work("1.backup"), "never decided");
    write_file(".save-in-progress",
               runtime::journal_text(journal_here(SaveJournal::State::Prepared,
                                                  {entry(Road::Rename, 1, "x", "far.prf"),
                                                   entry(Road::Backup, 1, "x", "far.prf.20240131-235959")})));
    runtime::finish_interrupted_saves();
    // far.prf is the link itself, which stays; its target in "elsewhere" never existed and must
    // not be created by the undo.
    EXPECT_EQ(list_folder(), "a.prf b.prf c.prf elsewhere far.prf");
    EXPECT_TRUE(fs::is_empty("elsewhere"));
    // Still one: work("1.backup") is gone, and the dated backup of b.prf from the first half was
    // not taken with it.
    EXPECT_EQ(std::distance(fs::directory_iterator(".backup"), {}), 1);
}

// Every entry of a folder and of the folders in it, links as where they lead.
std::map<std::string, std::string> tree(const fs::path& top) {
    std::map<std::string, std::string> found;
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = fs::relative(it->path(), top).string();
        // Asked first because is_directory() and is_regular_file() follow links: a link to a file
        // would otherwise be recorded as that file's content, and replacing the link by a copy
        // would go unnoticed. A pipe ends up as "<other>" without being opened, since reading one
        // that has no writer would block the test.
        if (it->is_symlink()) found[name] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) found[name] = "<folder>";
        else if (it->is_regular_file()) found[name] = read_file(it->path().string());
        else found[name] = "<other>";
    }
    return found;
}

// A journal far larger than a save of a few files needs. The closing "end\n" is cut off, count
// equal lines are added and the end is put back, so the text is long but not truncated. A line is
// 46 bytes: 3,000 of them add 138,000 bytes, 200,000 add 9,200,000.
std::string many_entries(std::size_t count) {
    std::string text = runtime::journal_text(journal_here(SaveJournal::State::Prepared, {}));
    text.resize(text.size() - 4);  // "end\n"
    for (std::size_t i = 0; i < count; ++i) text += "rename 1 0 0000000000000000 14:items_file.prf\n";
    return text + "end\n";
}

// One row of the table below. The journal is made by a function and not kept as text, because its
// binding to the folder and the record of the file it replaces exist only once the test has made
// that folder.
struct HostileJournal {
    const char* what;
    // Runs with "content" as the current folder and the user's files already in it, so
    // "../outside" is the folder beside it.
    std::function<void()> lay;  // writes the journal, and what it names, in the content folder
};

// Writes the text as it stands, for rows whose journal journal_text() would not produce, such as
// an earlier form or a cut one.
void journal_is(const std::string& text) { write_file(".save-in-progress", text); }

void journal_is(SaveJournal::State state, std::vector<SaveJournal::Entry> entries) {
    journal_is(runtime::journal_text(journal_here(state, std::move(entries))));
}

// A journal of today's form with one name changed after it was made: the
// parser must refuse what journal_text would write for it.
void journal_naming(SaveJournal::Road road, const std::string& name) {
    journal_is(SaveJournal::State::Prepared, {entry(road, 1, "x", name)});
}

const std::string kOldItems = "items of the user\r\n";
constexpr auto Committed = SaveJournal::State::Committed;
constexpr auto Prepared = SaveJournal::State::Prepared;
constexpr auto Rename = SaveJournal::Road::Rename;
constexpr auto InPlace = SaveJournal::Road::InPlace;
constexpr auto Backup = SaveJournal::Road::Backup;

// The rows that lay a work file mostly make it agree with the entry, so the one thing wrong in the
// row is what must stop the recovery. When adding a row, keep the rest of it valid; otherwise it
// may be refused for another reason and prove nothing.
const HostileJournal kHostileJournals[] = {
    // The first build's form, as a journal that travelled with the folder may hold it.
    {"earlier form: prepared, contents to remove outside and inside",
     [] {
         journal_is("save journal 1\nprepared\nrename 6:victim 17:../outside/victim 6:victim\n"
                    "rename 1:v 26:/tmp/absolute-victim-path 1:v\nrename 1:a 14:items_file.prf 1:a\n"
                    "rename 1:b 19:items_name_file.prf 1:b\nrename 1:c 13:quest_tip.prf 1:c\nend\n");
     }},
    {"earlier form: a NUL in a name", [] { journal_is("save journal 1\nprepared\nrename 1:a 19:items_file.prf\0junk 1:a\nend\n"s); }},
    {"earlier form: committed, the user's data moved out",
     [] { journal_is("save journal 1\ncommitted\nrename 1:a 19:items_name_file.prf 17:../outside/stolen\nend\n"); }},
    {"earlier form: committed, an outside file over the user's",
     [] { journal_is("save journal 1\ncommitted\nrename 1:a 17:../outside/secret 14:items_file.prf\nend\n"); }},
    {"earlier form: committed, the journal over the user's file",
     [] { journal_is("save journal 1\ncommitted\nrename 1:a 17:.save-in-progress 14:items_file.prf\nend\n"); }},
    {"earlier form: committed in place over an outside file",
     [] { journal_is("save journal 1\ncommitted\nin-place 1:a 14:items_file.prf 17:../outside/victim\nend\n"); }},
    // This build's form, bound to this folder, naming what no save of it names.
    {"a name leading out of the folder", [] { journal_naming(Rename, "../outside/victim"); }},
    {"an absolute name", [] { journal_naming(Rename, "/tmp/absolute-victim-path"); }},
    {"a name in a folder", [] { journal_naming(InPlace, "sub/items_file.prf"); }},
    {"a NUL in a name", [] { journal_naming(Rename, "items_file.prf\0junk"s); }},
    {"the folder itself", [] { journal_naming(Rename, "."); }},
    {"the folder above", [] { journal_naming(InPlace, ".."); }},
    {"the journal as a file", [] { journal_naming(Rename, ".save-in-progress"); }},
    {"a work file as a file", [] { journal_naming(Rename, work("1")); }},
    {"a backup that is no backup name", [] { journal_naming(Backup, "items_file.prf"); }},
    {"a backup out of the backups folder", [] { journal_naming(Backup, "../items_file.prf.20240131-235959"); }},
    {"a save id that is a path",
     [] {
         // The id is swapped in the finished text, leaving the rest of the journal as it was.
         // Should the id not be in the text, find() returns npos and replace() throws, so the row
         // cannot pass without its change.
         std::string text = runtime::journal_text(journal_here(Prepared, {entry(Rename, 1, "x", "items_file.prf")}));
         text.replace(text.find(kSave), std::string(kSave).size(), "../../outside");
         journal_is(text);
     }},
    {"another folder's journal with a complete save",
     [] {
         SaveJournal journal = journal_here(Committed, {entry(Rename, 1, "taken over", "items_file.prf")});
         // The path and the device still match, and the work file is complete; the inode alone
         // says that the journal belongs to another folder.
         ++journal.folder_inode;
         write_file(work("1"), "taken over");
         journal_is(runtime::journal_text(journal));
     }},
    {"another device's journal",
     [] {
         SaveJournal journal = journal_here(Committed, {entry(Rename, 1, "taken over", "items_file.prf")});
         ++journal.folder_device;
         write_file(work("1"), "taken over");
         journal_is(runtime::journal_text(journal));
     }},
    {"a new content that is a link out of the folder",
     [] {
         ::symlink("../outside/secret", work("1").c_str());
         // The entry describes exactly the bytes of ../outside/secret, so length and checksum
         // agree when read through the link. The refusal has to come from the work file being a
         // link.
         journal_is(Committed, {entry(Rename, 1, "outside secret\n", "items_file.prf")});
     }},
    {"a new content that is a folder",
     [] {
         ::mkdir(work("1").c_str(), 0755);
         // Prepared, so the undo would have to remove this name; a folder there is not something a
         // save wrote, and it must stay.
         journal_is(Prepared, {entry(Rename, 1, "x", "items_file.prf")});
     }},
    {"a new content other than the journal says",
     [] {
         write_file(work("1"), "someone else's bytes");
         journal_is(Committed, {entry(Rename, 1, "the save's bytes", "items_file.prf")});
     }},
    {"an in-place copy that is missing",
     [] { journal_is(Committed, {entry(InPlace, 1, "the save's bytes", "items_file.prf")}); }},
    {"an in-place copy of another length",
     [] {
         // The file begins with the 16 bytes the entry describes and goes on to 25. Comparing just
         // the first 16 would accept it, so the length has to be checked too.
         write_file(work("1.copy"), "the save's bytes and more");
         journal_is(Committed, {entry(InPlace, 1, "the save's bytes", "items_file.prf")});
     }},
    {"an in-place copy that is a link",
     [] {
         ::symlink("../outside/secret", work("1.copy").c_str());
         journal_is(Committed, {entry(InPlace, 1, "outside secret\n", "items_file.prf")});
     }},
    {"a journal that is a link to a journal of this folder",
     [] {
         write_file(work("1"), "taken over");
         // The linked text is a valid, decided journal of this folder and its work file is ready;
         // read through the link, it would be carried out.
         write_file("../outside/journal", runtime::journal_text(journal_here(Committed, {entry(Rename, 1, "taken over", "items_file.prf")})));
         ::symlink("../outside/journal", ".save-in-progress");
     }},
    {"a journal that is a folder", [] { ::mkdir(".save-in-progress", 0755); }},
    {"a journal that is a pipe", [] { ::mkfifo(".save-in-progress", 0644); }},
    {"an empty journal", [] { journal_is(""); }},
    {"a truncated journal",
     [] {
         const std::string text = runtime::journal_text(journal_here(Committed, {entry(Rename, 1, "x", "items_file.prf")}));
         write_file(work("1"), "x");
         // Drops just the newline after "end". The work file and the entry are complete, so that
         // last byte is all that marks the journal as cut short.
         journal_is(text.substr(0, text.size() - 1));
     }},
    {"a journal without files", [] { journal_is(Committed, {}); }},
    {"a huge journal", [] { journal_is(many_entries(3000)); }},
    {"a journal of 200,000 entries", [] { journal_is(many_entries(200'000)); }},
    {"an entry named twice",
     [] {
         write_file(work("1"), "x");
         // The same number for two files: both entries claim work("1"), which a rename can use
         // once.
         journal_is(Committed, {entry(Rename, 1, "x", "items_file.prf"), entry(Rename, 1, "x", "quest_tip.prf")});
     }},
    {"a file to be replaced that is not the file the save found",
     [] {
         write_file(work("1"), "taken over");
         SaveJournal journal = journal_here(Committed, {entry(Rename, 1, "taken over", "items_file.prf")});
         // Flipping one bit is sure to give a different checksum. The new content matches its
         // entry, so what protects the user's items here is the comparison with the file the save
         // found.
         journal.entries[0].found->checksum ^= 1;  // the user's items are not what that save found
         journal_is(runtime::journal_text(journal));
     }},
    {"a file to be created that is there",
     [] {
         write_file(work("1"), "taken over");
         SaveJournal journal = journal_here(Committed, {entry(Rename, 1, "taken over", "items_file.prf")});
         // Without a found record the entry says that no file was there before the save, while
         // items_file.prf is there now.
         journal.entries[0].found.reset();
         journal_is(runtime::journal_text(journal));
     }},
    {"a file to be rewritten in place that is another file",
     [] {
         write_file(work("1.copy"), "taken over");
         SaveJournal journal = journal_here(Committed, {entry(InPlace, 1, "taken over", "items_file.prf")});
         // The bytes on disk are still those the save found, but the inode is not. A rewrite in
         // place keeps the file's identity, so finding another file under the name means it is not
         // the one to write into.
         ++journal.entries[0].found->inode;
         journal_is(runtime::journal_text(journal));
     }},
    {"another folder's journal of this folder's device and inode",
     [] {
         write_file(work("1"), "taken over");
         SaveJournal journal = journal_here(Committed, {entry(Rename, 1, "taken over", "items_file.prf")});
         // Device and inode are this folder's own; the path is all that differs. A file system may
         // give a removed folder's inode to a new one, so these two numbers do not prove that it
         // is the same folder.
         journal.folder_path += "-removed";
         journal_is(runtime::journal_text(journal));
     }},
    {"one file named twice",
     [] {
         write_file(work("1"), "first");
         write_file(work("2"), "second");
         // The numbers and work files are distinct and complete, but both renames end at one name,
         // and the second would silently replace the first.
         journal_is(Committed, {entry(Rename, 1, "first", "items_file.prf"), entry(Rename, 2, "second", "items_file.prf")});
     }},
    {"one file under two names",
     [] {
         ::symlink("items_file.prf", "items link.prf");
         write_file(work("1"), "first");
         write_file(work("2"), "second");
         // The names differ as text, and comparing them would not show the clash: "items link.prf"
         // leads to items_file.prf, so both entries mean one file.
         journal_is(Committed, {entry(Rename, 1, "first", "items_file.prf"), entry(Rename, 2, "second", "items link.prf")});
     }},
};

// Runs each row of the table in a fresh folder, through the recovery itself and through a save.
// Both must fail with the same message, whatever is wrong with the journal, and leave the files as
// they were. A row that got past the first call would also show in the second, which starts from
// what the first left.
TEST(SaveRecovery, AJournalThisFoldersSavesDidNotWriteTouchesNothing) {
    const std::string expected = runtime::foreign_journal_message(".save-in-progress");
    for (const HostileJournal& row : kHostileJournals) {
        SCOPED_TRACE(row.what);
        test_support::WorkingFolder top;
        fs::create_directories("content/sub");
        fs::create_directory("outside");
        write_file("outside/victim", "outside victim\n");
        write_file("outside/secret", "outside secret\n");
        // The user's folder lies one level below the top, so a name with "../outside" reaches a
        // folder that is still inside the snapshot taken from the top.
        fs::current_path("content");
        write_file("items_file.prf", kOldItems);
        write_file("items_name_file.prf", "names of the user\r\n");
        write_file("quest_tip.prf", "hints of the user\r\n");
        write_file("sub/items_file.prf", "a file in a folder\r\n");
        row.lay();
        // Taken after lay(), so the refused journal and its work files are part of it: they too
        // must be left in place, not cleaned away.
        const auto before = tree(top.path());

        EXPECT_EQ(failure_of(runtime::finish_interrupted_saves), expected);  // a start or a load
        // A save meets the old journal before it writes anything of its own; otherwise
        // items_file.prf or the journal would differ from the snapshot.
        EXPECT_EQ(failure_of([] { runtime::replace_file("items_file.prf", "new items\r\n"); }), expected);  // a save
        EXPECT_EQ(tree(top.path()), before);
    }
}

TEST(SaveRecovery, RemovingTheForeignJournalLetsWorkGoOn) {
    test_support::WorkingFolder folder;
    write_file("a.prf", "old");
    // Ends within a name: "3:" announces three bytes that do not follow.
    write_file(".save-in-progress", "save journal 1\ncommitted\nrename 5:a.prf 3:");
    EXPECT_NE(failure_of([] { runtime::replace_file("a.prf", "new"); }), "");
    ::unlink(".save-in-progress");
    // Called without failure_of(), so a throw here fails the test. Removing the journal is enough;
    // nothing remembers the earlier refusal.
    runtime::replace_file("a.prf", "new");
    EXPECT_EQ(read_file("a.prf"), "new");
}

// A journal another user's save left, which this user may not read.
TEST(SaveRecovery, AJournalThatCannotBeReadIsNamed) {
    if (!runtime_tests::can_drop_privileges()) GTEST_SKIP() << "needs root to run a child as another user";
    test_support::WorkingFolder folder;
    ::chmod(".", 0777);
    // The content does not matter, since the child cannot read it. The folder is open to everyone
    // and the file to its owner alone, which leaves the file's mode as the cause of the failure.
    write_file(".save-in-progress", "any");
    ::chmod(".save-in-progress", 0600);
    // Root may read a file whatever its mode, so the recovery runs in a child with another user's
    // rights. The child hands its message back and the check is made here in the parent.
    const auto outcome = runtime_tests::run_in_child(
        [] {
            runtime_tests::child_say(failure_of(runtime::finish_interrupted_saves));
            return 0;
        },
        true);
    // The system's error comes first and the name of the journal after it, as a bare "access
    // denied" would not say which file to look at.
    EXPECT_EQ(outcome.said, "File access denied\n" + runtime::foreign_journal_message(".save-in-progress"));
}

}  // namespace

namespace {

// A decided save of a.prf and b.prf, killed after a.prf was replaced, both
// backed up by it; then the user removed ".backup". The recovery completes
// the save, names the backups that are lost, and is done with it.
TEST(SaveRecovery, ARemovedBackupsFolderLosesTheBackupsButNotTheSave) {
    test_support::WorkingFolder folder;
    write_file("a.prf", "new a");
    write_file("b.prf", "old b");
    write_file(work("2"), "new b");
    // Neither backup has a work file any more, since they were in the removed folder. Entry 1 is
    // done and entry 2 still has work("2"), so the new contents can be completed without them.
    write_file(".save-in-progress",
               runtime::journal_text(journal_here(
                   Committed, {entry(Rename, 1, "new a", "a.prf"), entry(Backup, 1, "old a", "a.prf.20240131-235959"),
                               entry(Rename, 2, "new b", "b.prf"), entry(Backup, 2, "old b", "b.prf.20240131-235959")})));
    // The recovery throws here although the save is completed: the message reports the lost
    // backups and not a failed save. A caller must not read it as "nothing was changed".
    const std::string message = failure_of(runtime::finish_interrupted_saves);
    EXPECT_NE(message.find("«.backup/a.prf.20240131-235959»"), std::string::npos) << message;
    EXPECT_NE(message.find("«.backup/b.prf.20240131-235959»"), std::string::npos) << message;
    EXPECT_EQ(read_file("a.prf"), "new a");
    EXPECT_EQ(read_file("b.prf"), "new b");
    EXPECT_EQ(list_folder(), "a.prf b.prf");
    // An empty message on the second run shows that the journal was removed despite the throw;
    // were it kept, each start would report the same loss again.
    EXPECT_EQ(failure_of(runtime::finish_interrupted_saves), "") << "said once";
    EXPECT_EQ(failure_of([] { runtime::replace_file("a.prf", "newer a"); }), "");
}

// The state folder of a save into a folder that takes no new files cannot
// be looked at this time (its parent lets nobody through): the recovery
// finishes nothing, removes nothing, says so, and the next start completes
// the save.
TEST(SaveRecovery, AStateFolderThatCannotBeLookedAtIsLeftForTheNextStart) {
    if (!runtime_tests::can_drop_privileges()) GTEST_SKIP() << "needs root to run a child as another user";
    test_support::WorkingFolder folder;
    runtime_tests::NobodysStateHome state_home;
    ::chmod(".", 0755);
    write_file("a.prf", "old a");
    // The working folder stays root's with mode 0755, so nobody cannot create files in it. Owning
    // a.prf is enough to rewrite it in place, and owning ".backup" lets nobody rename the backup
    // there.
    runtime_tests::give_to_nobody("a.prf");
    ::mkdir(".backup", 0755);
    runtime_tests::give_to_nobody(".backup");
    write_file(".backup/" + work("1.backup"), "old a");
    const struct stat here = runtime_tests::info_of(".");
    const std::string suite = state_home.path() + "/rpg-content-tools";
    // The state folder's name is made of the working folder's device and inode, for instance
    // "2049-131" for device 2049 and inode 131.
    const std::string state = suite + "/" + std::to_string(here.st_dev) + "-" + std::to_string(here.st_ino);
    fs::create_directories(state);
    write_file(state + "/" + work("1.copy"), "new a");
    // The journal lies in the state folder but is bound to the working folder, and a.prf in it is
    // a name there. The copy lies beside the journal, while the backup waits in ".backup".
    write_file(state + "/.save-in-progress",
               runtime::journal_text(journal_here(Committed, {entry(InPlace, 1, "new a", "a.prf"),
                                                              entry(Backup, 1, "old a", "a.prf.20240131-235959")})));
    // The test made these as root. The suite's folder and the state folder must belong to the user
    // who runs the recovery, and that user must be able to read and remove the files in them.
    for (const std::string& path : {suite, state, state + "/.save-in-progress", state + "/" + work("1.copy")})
        runtime_tests::give_to_nobody(path);
    // A new child for each start, so the second one finds the save from the files alone and not
    // from anything kept in memory.
    const auto start_as_nobody = [&] {
        return runtime_tests::run_in_child(
                   [&] {
                       state_home.use();
                       runtime_tests::child_say(failure_of(runtime::finish_interrupted_saves));
                       return 0;
                   },
                   true)
            .said;
    };

    ::chmod(suite.c_str(), 0600);
    // Mode 0600 lacks the search bit, so even its owner cannot reach the state folder through it.
    // That must not be taken for "no journal": the recovery would then go on as if no save were
    // open.
    EXPECT_NE(start_as_nobody(), "");
    EXPECT_EQ(read_file("a.prf"), "old a");
    EXPECT_EQ(read_file(".backup/" + work("1.backup")), "old a") << "the save's backup is kept";

    ::chmod(suite.c_str(), 0700);
    // With the search bit back, the same journal, copy and backup complete the save without a
    // message, which shows that the first start had left them as they were.
    EXPECT_EQ(start_as_nobody(), "");
    EXPECT_EQ(read_file("a.prf"), "new a");
    EXPECT_EQ(read_file(".backup/a.prf.20240131-235959"), "old a");
    EXPECT_EQ(list_folder(), "a.prf");
}

}  // namespace

namespace {

// XDG_STATE_HOME a fresh folder for the test, as it was before at the end.
class StateHome {
public:
    StateHome() {
        // Kept as an optional so that a variable that was not set can be told from one set to an
        // empty string; the destructor unsets the first and restores the second.
        if (const char* was = std::getenv("XDG_STATE_HOME")) previous_ = was;
        std::string pattern = (fs::temp_directory_path() / "state-home-XXXXXX").string();
        // mkdtemp() writes the chosen name over the X's, hence the writable string. The throw
        // comes before setenv(), which matters because a constructor that throws gets no
        // destructor call to restore the variable.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a state home");
        path_ = pattern;
        ::setenv("XDG_STATE_HOME", path_.c_str(), 1);
    }
    ~StateHome() {
        if (previous_) ::setenv("XDG_STATE_HOME", previous_->c_str(), 1);
        else ::unsetenv("XDG_STATE_HOME");
        // The overload with an error code does not throw for a folder that cannot be removed; an
        // exception leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // The state folder of the working folder, made.
    std::string state_folder() const {
        // Looks at the current folder at the time of the call, so the WorkingFolder must already
        // be entered.
        struct stat here {};
        ::stat(".", &here);
        const std::string folder =
            path_ + "/rpg-content-tools/" + std::to_string(here.st_dev) + "-" + std::to_string(here.st_ino);
        // The folders' modes at creation depend on the umask. They are set to 0700 afterwards
        // because a state folder or suite folder that group or others may write is refused, which
        // would hide what the test is after.
        fs::create_directories(folder);
        ::chmod((path_ + "/rpg-content-tools").c_str(), 0700);
        ::chmod(folder.c_str(), 0700);
        return folder;
    }

private:
    std::string path_;
    std::optional<std::string> previous_;
};

// Sixteen hex digits with leading zeros, as the journal writes a checksum: 0xab becomes
// "00000000000000ab". The seventeenth byte is for the closing NUL.
std::string hex_checksum(const std::string& content) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(runtime::content_checksum(content)));
    return text;
}

// A folder removed, and a new one that got its device and inode: the
// state journal its saves left is no journal of the new folder's.
TEST(SaveRecovery, AStateJournalOfAFolderThatHadThisFoldersIdentityTouchesNothing) {
    const struct {
        const char* what;
        // A function, because the device and inode are not known until the loop has made the row's
        // folder.
        std::function<std::string()> journal;  // the text, bound to the working folder's device and inode
    } cases[] = {
        {"a journal of the folder that had this one's device and inode",
         [] {
             SaveJournal journal = journal_here(Committed, {entry(InPlace, 1, "the old quests\r\n", "quest_attr.prf")});
             // Device and inode stay true and the path does not, as when a new folder is given a
             // removed folder's inode.
             journal.folder_path = "/home/user/removed-game";
             return runtime::journal_text(journal);
         }},
        {"an earlier build's journal, bound by device and inode alone",
         [] {
             const struct stat folder = runtime_tests::info_of(".");
             // The length and checksum fit the copy laid in the state folder: "the old quests\r\n"
             // is 16 bytes. What is absent is the folder's path, and without it a state journal
             // cannot show that it belongs to this folder.
             return "save journal 2\nfolder " + std::to_string(folder.st_dev) + " " + std::to_string(folder.st_ino) +
                    "\nsave " + kSave + "\ncommitted\nin-place 1 16 " + hex_checksum("the old quests\r\n") +
                    " 14:quest_attr.prf\nend\n";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        StateHome state_home;
        write_file("quest_attr.prf", "the user's quests\r\n");
        const std::string state = state_home.state_folder();
        // The copy is complete, so a recovery that accepted the journal would put the old quests
        // over the user's.
        write_file(state + "/" + work("1.copy"), "the old quests\r\n");
        write_file(state + "/.save-in-progress", c.journal());
        const auto before = tree(state);
        const auto files = test_support::folder_contents();
        EXPECT_EQ(failure_of(runtime::finish_interrupted_saves),
                  runtime::foreign_journal_message(state + "/.save-in-progress"));
        EXPECT_EQ(test_support::folder_contents(), files);
        EXPECT_EQ(read_file("quest_attr.prf"), "the user's quests\r\n");
        EXPECT_EQ(tree(state), before);
    }
}

}  // namespace

namespace {

// A journal an earlier build left in the content folder itself is the
// folder's: its save is completed.
TEST(SaveRecovery, CompletesASaveOfAnEarlierBuildInTheContentFolder) {
    // The same form without a path is refused in a state folder but accepted here, where the
    // journal lies in the very folder it names by device and inode.
    test_support::WorkingFolder folder;
    write_file("a.prf", "old a");
    write_file(work("1"), "new a");
    const struct stat here = runtime_tests::info_of(".");
    // The entry reads as number 1, 5 bytes of new content, their checksum, then the name with its
    // length, "5:a.prf". It says nothing about the file being replaced, so the save has to be
    // completed without that comparison.
    write_file(".save-in-progress", "save journal 2\nfolder " + std::to_string(here.st_dev) + " " +
                                        std::to_string(here.st_ino) + "\nsave " + kSave + "\ncommitted\nrename 1 5 " +
                                        hex_checksum("new a") + " 5:a.prf\nend\n");
    EXPECT_EQ(failure_of(runtime::finish_interrupted_saves), "");
    EXPECT_EQ(read_file("a.prf"), "new a");
    EXPECT_EQ(list_folder(), "a.prf");
}

}  // namespace

namespace {

// A state folder that another user owns, that others may write, or that
// is a link, as is the suite's folder above it: a journal planted there
// touches nothing, and every start, load and save says which folder it is.
TEST(SaveRecovery, AStateFolderOfAnotherUserOrOpenToOthersIsNotTrusted) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    const struct {
        const char* what;
        std::function<void(const std::string& suite, const std::string& state)> make_untrusted;
        // Which folder the message must name: the suite's when the trouble lies there, as the
        // state folder below it is then in order.
        bool names_the_suite_folder;
    } cases[] = {
        {"the state folder is another user's", [](auto&, auto& state) { runtime_tests::give_to_nobody(state); }, false},
        {"others may write the state folder", [](auto&, auto& state) { ::chmod(state.c_str(), 0777); }, false},
        {"its group may write the state folder", [](auto&, auto& state) { ::chmod(state.c_str(), 0770); }, false},
        {"the suite's folder is another user's", [](auto& suite, auto&) { runtime_tests::give_to_nobody(suite); }, true},
        {"others may write the suite's folder", [](auto& suite, auto&) { ::chmod(suite.c_str(), 01777); }, true},
        {"the state folder is a link",
         [](auto&, auto& state) {
             // The link leads to the same folder, with owner and mode unchanged, so looking
             // through it would find nothing amiss; the link itself has to be noticed.
             fs::rename(state, state + ".real");
             ::symlink((state + ".real").c_str(), state.c_str());
         },
         false},
        {"the suite's folder is a link",
         [](auto& suite, auto&) {
             fs::rename(suite, suite + ".real");
             ::symlink((suite + ".real").c_str(), suite.c_str());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        StateHome state_home;
        write_file("items_file.prf", kOldItems);
        const std::string state = state_home.state_folder();
        const std::string suite = folder_of(state);
        write_file(state + "/" + work("1.copy"), "planted items\r\n");
        // The planted journal is bound to this folder and its copy is complete. Only the state of
        // the folders around it keeps "planted items" from being written over the user's file.
        write_file(state + "/.save-in-progress", runtime::journal_text(journal_here(
                                                     Committed, {entry(InPlace, 1, "planted items\r\n", "items_file.prf")})));
        // Done after the files are laid, so they are the same for all rows and the folders alone
        // differ.
        c.make_untrusted(suite, state);
        // Taken from the state home itself, one level above the suite's folder, so that a folder
        // renamed to ".real" beside it is included.
        const auto before = tree(folder_of(suite));
        const auto files = test_support::folder_contents();
        const std::string expected = runtime::untrusted_state_folder_message(c.names_the_suite_folder ? suite : state);
        EXPECT_EQ(failure_of(runtime::finish_interrupted_saves), expected);
        // The save is refused as well, before items_file.prf is changed or a journal of its own is
        // left in either place.
        EXPECT_EQ(failure_of([] { runtime::replace_file("items_file.prf", "new items\r\n"); }), expected);
        EXPECT_EQ(test_support::folder_contents(), files);
        EXPECT_EQ(tree(folder_of(suite)), before);
    }
}

}  // namespace
