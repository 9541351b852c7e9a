// Several programs, one folder: a save never replaces unasked a file that
// another program changed after this one saw it.

#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "runtime/seen_files.h"
#include "runtime/text_file.h"
#include "save/save_conflicts.h"
#include "save/save_names.h"
#include "save/save_transaction.h"
#include "system_fixtures.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <utility>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using runtime::TConflictAnswer;
using runtime_tests::failure_of;
using test_support::backups_in_folder;
using test_support::read_file;
using test_support::write_file;

namespace {

// This program loads the files for its window.
void load(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        try {
            runtime::TextFileReader read(name, runtime::ReadKind::ForTheWindow);
        } catch (const runtime::EInOutError&) {
            // a file that is not there is remembered as absent
        }
    }
}

void save(std::initializer_list<std::pair<const char*, std::string>> files) {
    runtime::TSaveTransaction transaction;
    for (const auto& [name, content] : files) transaction.add_file(name, content);
    transaction.commit();
}

// Another program's save: a process of its own, which saw nothing before
// and asks nothing.
void another_program_saves(const std::string& name, const std::string& content) {
    const auto outcome = runtime_tests::run_in_child(
        [&] {
            runtime::forget_seen_files();
            runtime::set_save_conflict_question({});
            runtime_tests::child_say(failure_of([&] { runtime::replace_file(name, content); }));
            return 0;
        },
        false);
    ASSERT_EQ(outcome.said, "");
}

// The question, answered as a user would, counting how often it was asked.
class Answering {
public:
    explicit Answering(std::function<TConflictAnswer(const std::vector<std::string>&)> answer)
        : previous_(runtime::set_save_conflict_question([this, answer](const std::vector<std::string>& files) {
              ++asked;
              asked_about = files;
              return answer(files);
          })) {}
    ~Answering() { runtime::set_save_conflict_question(previous_); }

    int asked = 0;
    std::vector<std::string> asked_about;

private:
    runtime::TConflictQuestion previous_;
};

// Whether one of the file's backups holds these bytes.
bool backed_up(const std::string& file, const std::string& bytes) {
    for (const auto& [name, content] : backups_in_folder())
        if (runtime::backed_up_file_of(name) == file && content == bytes) return true;
    return false;
}

class SaveConflicts : public testing::Test {
protected:
    SaveConflicts() {
        write_file("items.prf", "items as loaded");
        write_file("names.prf", "names as loaded");
        load({"items.prf", "names.prf"});
    }
    test_support::WorkingFolder folder_;
};

TEST_F(SaveConflicts, WithNoQuestionASaveOverAnotherProgramsChangeWritesNothing) {
    another_program_saves("names.prf", "names of the other program");
    const auto before = test_support::folder_contents();
    EXPECT_EQ(failure_of([] { save({{"items.prf", "my items"}, {"names.prf", "my names"}}); }),
              "Файл «names.prf» изменён другой программой после загрузки.\nНичего не записано, чтобы не потерять "
              "изменения другой программы. Загрузите файлы заново и повторите свои изменения.");
    EXPECT_EQ(test_support::folder_contents(), before);
    EXPECT_EQ(runtime::save_conflict_refusal({"names.prf"}), failure_of([] { runtime::replace_file("names.prf", "x"); }));
}

// What is no change of another program's.
TEST_F(SaveConflicts, ASaveGoesThroughWhereNothingOfAnotherProgramsWouldBeLost) {
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        const char* names_saved;
    } cases[] = {
        {"nothing happened", [] {}, "my names"},
        {"the same bytes written again",
         [] {
             write_file("names.prf", "names as loaded");
             ::utimensat(AT_FDCWD, "names.prf", nullptr, 0);
         },
         "my names"},
        {"the file removed", [] { ::unlink("names.prf"); }, "my names"},
        {"the very bytes this save writes", [] { another_program_saves("names.prf", "my names"); }, "my names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        write_file("items.prf", "items as loaded");
        write_file("names.prf", "names as loaded");
        load({"items.prf", "names.prf"});
        c.meanwhile();
        EXPECT_EQ(failure_of([&] { save({{"items.prf", "my items"}, {"names.prf", c.names_saved}}); }), "");
        EXPECT_EQ(read_file("names.prf"), c.names_saved);
        // What the save wrote is what this program saw last: it saves again.
        EXPECT_EQ(failure_of([] { save({{"items.prf", "my items 2"}, {"names.prf", "my names 2"}}); }), "");
    }
}

TEST_F(SaveConflicts, AFileThatAppearedOrWasNeverLoaded) {
    // Loaded as absent, then made by another program: a change.
    load({"quests.prf"});
    another_program_saves("quests.prf", "quests of the other program");
    EXPECT_EQ(failure_of([] { runtime::replace_file("quests.prf", "my quests"); }),
              runtime::save_conflict_refusal({"quests.prf"}));
    EXPECT_EQ(read_file("quests.prf"), "quests of the other program");
    // Never read nor written by this program: not checked (the save guard's part).
    another_program_saves("maps.prf", "maps of the other program");
    EXPECT_EQ(failure_of([] { runtime::replace_file("maps.prf", "my maps"); }), "");
}

// A file a program writes without reading it is checked from the moment it
// says so.
TEST_F(SaveConflicts, AFileToWriteIsCheckedFromTheLoadOn) {
    write_file("copy.cer", "copy as found");
    runtime::remember_file_to_write("copy.cer");
    another_program_saves("copy.cer", "copy of the other program");
    EXPECT_EQ(failure_of([] { runtime::replace_file("copy.cer", "my copy"); }),
              runtime::save_conflict_refusal({"copy.cer"}));
    EXPECT_EQ(read_file("copy.cer"), "copy of the other program");
}

TEST_F(SaveConflicts, TheAnswersReplaceLoadAgainAndCancel) {
    save({{"items.prf", "my items"}, {"names.prf", "my names"}});  // the run's backups
    another_program_saves("names.prf", "names of the other program");
    const auto before = test_support::folder_contents();

    {
        Answering user([](auto&) { return TConflictAnswer::LoadAgain; });
        try {
            save({{"items.prf", "my items 2"}, {"names.prf", "my names 2"}});
            ADD_FAILURE() << "saved";
        } catch (const runtime::ELoadAgain& again) {
            EXPECT_EQ(again.changed_files(), std::vector<std::string>{"names.prf"});
        }
        EXPECT_EQ(test_support::folder_contents(), before);
    }
    {
        Answering user([](auto&) { return TConflictAnswer::Cancel; });
        EXPECT_THROW(save({{"items.prf", "my items 2"}, {"names.prf", "my names 2"}}), runtime::ESaveCancelled);
        EXPECT_EQ(test_support::folder_contents(), before);
    }
    {
        Answering user([](auto&) { return TConflictAnswer::Replace; });
        save({{"items.prf", "my items 2"}, {"names.prf", "my names 2"}});
        EXPECT_EQ(user.asked, 1);
        EXPECT_EQ(user.asked_about, std::vector<std::string>{"names.prf"});
        EXPECT_EQ(read_file("items.prf"), "my items 2");
        EXPECT_EQ(read_file("names.prf"), "my names 2");
        EXPECT_TRUE(backed_up("names.prf", "names of the other program"))
            << "the other program's version is kept, though this run backed the file up already";
        EXPECT_FALSE(backed_up("items.prf", "my items")) << "this run backed items.prf up already";
    }
}

// The other program saves once more while the question is open: the save
// asks again, and replaces only the version the user last agreed to.
TEST_F(SaveConflicts, AFileThatChangesWhileTheQuestionIsOpenIsAskedAboutAgain) {
    another_program_saves("names.prf", "names of the other program");
    bool saved_again = false;
    Answering user([&](auto&) {
        if (!std::exchange(saved_again, true)) another_program_saves("names.prf", "names of the other program, later");
        return TConflictAnswer::Replace;
    });
    save({{"items.prf", "my items"}, {"names.prf", "my names"}});
    EXPECT_EQ(user.asked, 2);
    EXPECT_EQ(read_file("names.prf"), "my names");
    EXPECT_TRUE(backed_up("names.prf", "names of the other program, later"));
}

TEST(SaveConflictQuestion, NamesEachFileOnItsLineThenTheChoices) {
    EXPECT_EQ(runtime::save_conflict_question_text({"items_file.prf", "items_name_file.prf"}),
              "Файл «items_file.prf» изменён другой программой после загрузки.\n"
              "Файл «items_name_file.prf» изменён другой программой после загрузки.\n"
              "«Заменить» — записать ваши изменения поверх; их версии останутся в резервной копии.\n"
              "«Загрузить заново» — ничего не записывать и загрузить файлы заново; ваши несохранённые изменения "
              "пропадут.\n"
              "«Отмена» — ничего не записывать и вернуться к вашим изменениям.");
    EXPECT_TRUE(runtime::save_conflict_question_text({"\xEF\xF0\xE5\xE4\xEC\xE5\xF2\xFB.prf"})
                    .starts_with("Файл «предметы.prf» изменён"));
}

}  // namespace

namespace {

// A program of its own, run while the test goes on: it gets lines from the
// test and writes lines back.
class Program {
public:
    explicit Program(std::function<void(Program&)> body) {
        int to_child[2], from_child[2];
        if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("no fork");
        if (pid_ == 0) {
            ::close(to_child[1]);
            ::close(from_child[0]);
            in_ = to_child[0];
            out_ = from_child[1];
            runtime::forget_seen_files();
            runtime::set_save_conflict_question({});
            body(*this);
            ::_exit(testing::Test::HasFailure() ? 1 : 0);
        }
        ::close(to_child[0]);
        ::close(from_child[1]);
        in_ = from_child[0];
        out_ = to_child[1];
    }
    ~Program() {
        ::close(in_);
        ::close(out_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }

    void say(const std::string& line) const {
        const std::string text = line + "\n";
        if (::write(out_, text.data(), text.size()) < 0) throw std::runtime_error("cannot say");
    }
    // The next line from the other side; empty when it has ended.
    std::string hear() const {
        std::string line;
        char c;
        while (::read(in_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    int exit_code() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

TEST(TwoPrograms, ALoadsBSavesASavesAndIsRefused) {
    test_support::WorkingFolder folder;
    write_file("items.prf", "items 0\r\n");
    Program a([](Program& self) {
        load({"items.prf"});
        self.say("loaded");
        self.hear();  // save now
        self.say(failure_of([] { runtime::replace_file("items.prf", "items 0\r\nA's item\r\n"); }));
    });
    ASSERT_EQ(a.hear(), "loaded");
    another_program_saves("items.prf", "B renamed item 1\r\nB's item\r\n");  // B
    a.say("save");
    EXPECT_EQ(a.hear(), "Файл «items.prf» изменён другой программой после загрузки.");
    EXPECT_EQ(a.hear(), "Ничего не записано, чтобы не потерять изменения другой программы. Загрузите файлы заново и "
                        "повторите свои изменения.");
    EXPECT_EQ(a.exit_code(), 0);
    EXPECT_EQ(read_file("items.prf"), "B renamed item 1\r\nB's item\r\n");
}

// The bytes of a file as a window's read takes them, remembered as seen.
std::string loaded_text(const std::string& name) {
    runtime::TextFileReader file(name, runtime::ReadKind::ForTheWindow);
    std::string text;
    while (!file.at_end()) text += std::string(file.read_raw_line()) + "\n";
    return text;
}

// Both programs load, add a line of their own to both files and save, again
// and again; a save refused over the other's change loads again and tries
// once more. No save may mix the two files, and every save that went
// through must be in the files at the end: none was lost without a word.
// SAVE_RACE_SECONDS sets how long (2 by default).
TEST(TwoPrograms, SavingInALoopTheyNeitherMixNorLoseAnUpdate) {
    const char* seconds_text = std::getenv("SAVE_RACE_SECONDS");
    const auto run_for = std::chrono::duration<double>(seconds_text ? std::atof(seconds_text) : 2.0);
    test_support::WorkingFolder folder;
    write_file("items.prf", "");
    write_file("names.prf", "");
    const auto program = [&](const std::string& who) {
        return [who, run_for](Program& self) {
            const auto until = std::chrono::steady_clock::now() + run_for;
            std::mt19937 random(std::random_device{}());
            for (int n = 1; std::chrono::steady_clock::now() < until;) {
                const std::string items = loaded_text("items.prf"), names = loaded_text("names.prf");
                ::usleep(std::uniform_int_distribution<useconds_t>(0, 500)(random));  // the user edits
                const std::string line = who + " " + std::to_string(n) + "\r\n";
                const std::string message =
                    failure_of([&] { save({{"items.prf", items + line}, {"names.prf", names + line}}); });
                if (message.empty()) {
                    self.say("saved " + who + " " + std::to_string(n++));
                } else if (message != runtime::save_conflict_refusal({"items.prf", "names.prf"}) &&
                           message != runtime::save_conflict_refusal({"items.prf"}) &&
                           message != runtime::save_conflict_refusal({"names.prf"})) {
                    self.say("failed " + message);
                } else {
                    self.say("refused");
                }
            }
        };
    };
    Program a(program("A")), b(program("B"));
    std::vector<std::string> saved;
    int refused = 0;
    for (const Program* each : {&a, &b}) {
        for (std::string heard = each->hear(); !heard.empty(); heard = each->hear()) {
            if (heard == "refused") ++refused;
            else if (heard.starts_with("saved ")) saved.push_back(heard.substr(6));
            else ADD_FAILURE() << heard;
        }
    }
    EXPECT_EQ(a.exit_code(), 0);
    EXPECT_EQ(b.exit_code(), 0);
    const std::string items = read_file("items.prf");
    EXPECT_EQ(read_file("names.prf"), items) << "the two files of one save";
    for (const std::string& line : saved) EXPECT_NE(items.find(line + "\r\n"), std::string::npos) << line << " was lost";
    EXPECT_EQ(static_cast<std::size_t>(std::count(items.begin(), items.end(), '\n')), saved.size());
    std::cout << "[ figures  ] " << saved.size() << " saves went through, " << refused
              << " were refused over the other program's change and tried again\n";
}

}  // namespace

namespace {

// This program loaded both files; then another program changed b.prf.
void loaded_then_changed_by_another_program() {
    write_file("a.prf", "a as loaded\r\n");
    write_file("b.prf", "b as loaded\r\n");
    ::link("b.prf", "b twin.prf");  // b on the road in place
    load({"a.prf", "b.prf"});
    write_file("b.prf", "b of the other program, longer\r\n");
}

void save_both() { save({{"a.prf", "my a\r\n"}, {"b.prf", "my b\r\n"}}); }

// Asked and answered "Replace", the save under every failure of every file
// operation leaves the other program's version whole, or the new files with
// that version among the backups.
TEST(SaveConflictFaults, AReplacedVersionIsKeptWholeOrBackedUpUnderEveryFailure) {
    Answering user([](auto&) { return TConflictAnswer::Replace; });
    const auto figures = test_support::check_save_under_every_fault(loaded_then_changed_by_another_program, [] {
        save_both();
        EXPECT_TRUE(backed_up("b.prf", "b of the other program, longer\r\n"));
    });
    EXPECT_GT(figures.failed, 0);
    EXPECT_GT(user.asked, 0);
}

// Not asked: under every failure the other program's version stays, and
// nothing else changes.
TEST(SaveConflictFaults, AVersionNobodyAgreedToReplaceStaysUnderEveryFailure) {
    std::vector<runtime::FileFault> faults;
    {
        test_support::WorkingFolder folder;
        loaded_then_changed_by_another_program();
        runtime::FileFaultScope counting;
        EXPECT_THROW(save_both(), runtime::ERefused);
        faults = runtime::every_file_fault(counting);
    }
    EXPECT_FALSE(faults.empty());
    for (const runtime::FileFault& fault : faults) {
        SCOPED_TRACE(runtime::describe(fault));
        test_support::WorkingFolder folder;
        loaded_then_changed_by_another_program();
        const auto before = test_support::folder_contents();
        {
            runtime::FileFaultScope inject(fault);
            EXPECT_NE(failure_of(save_both), "");
        }
        EXPECT_EQ(failure_of(runtime::finish_interrupted_saves), "");
        EXPECT_EQ(test_support::folder_contents(), before);
    }
}

}  // namespace
