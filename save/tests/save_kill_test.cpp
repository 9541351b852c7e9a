// A child process saves three files in a loop (one plain, one with a second
// name that keeps it on the in-place road, one through a link into another
// folder) and is killed at random moments. After each kill the recovery
// runs as at the next start, and the folders must hold one whole save: all
// three files of the same generation, byte for byte, and nothing else.
//
// SAVE_KILL_SECONDS sets how long it runs (3 by default); the figures are
// printed.

#include "runtime/exceptions.h"
#include "save/save_names.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using test_support::list_folder;
using test_support::read_file;
using test_support::write_file;

namespace {

struct SharedCounters {
    std::atomic<long> generation_on_disk{0};  // set by the parent before each child starts
    std::atomic<long> started{0};             // the generation the child is saving
    std::atomic<long> finished{0};            // the last generation whose save returned
    std::atomic<long> saves_started{0};
    std::atomic<long> saves_finished{0};
};

// A file's content for a generation: its size changes with the generation,
// and every line names it, so that bytes of two saves never pass as one.
std::string content(const std::string& name, long generation) {
    const std::size_t lines = name == "c.prf" ? 3 : 400 + static_cast<std::size_t>(generation % 7) * 150;
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) text += name + " generation " + std::to_string(generation) + "\r\n";
    return text;
}

const char* const kFiles[] = {"a.prf", "b.prf", "c.prf"};

void save_generation(long generation) {
    runtime::TSaveTransaction save;
    for (const char* name : kFiles) save.add_file(name, content(name, generation));
    save.commit();
}

[[noreturn]] void save_until_killed(SharedCounters& shared) {
    for (long generation = shared.generation_on_disk + 1;; ++generation) {
        shared.started = generation;
        ++shared.saves_started;
        try {
            save_generation(generation);
        } catch (const runtime::Exception&) {
            ::_exit(3);
        }
        shared.finished = generation;
        ++shared.saves_finished;
    }
}

// The generation the folders hold, or -1 when they hold anything but one
// whole save.
long generation_on_disk(std::string& trouble) {
    if (list_folder() != "a.prf b twin.prf b.prf c.prf sub") trouble = "folder: " + list_folder();
    if (std::distance(std::filesystem::directory_iterator("sub"), {}) != 1) trouble = "another file beside sub/c.prf";
    const std::string a = read_file("a.prf");
    const auto number_at = a.find("generation ") + 11;
    const long generation = std::stol(a.substr(number_at));
    for (const char* name : kFiles)
        if (read_file(name) != content(name, generation)) trouble += std::string(" ") + name + " is not generation " + std::to_string(generation);
    if (read_file("b twin.prf") != read_file("b.prf")) trouble += " the second name of b.prf differs";
    return trouble.empty() ? generation : -1;
}

TEST(SaveKills, AKilledSaveIsCompletedOrUndoneAtTheNextStart) {
    const char* seconds_text = std::getenv("SAVE_KILL_SECONDS");
    const auto run_for = std::chrono::duration<double>(seconds_text ? std::atof(seconds_text) : 3.0);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_us(0, 15000);

    test_support::WorkingFolder folder;
    std::filesystem::create_directory("sub");
    for (const char* name : kFiles) write_file(name == std::string("c.prf") ? "sub/c.prf" : name, content(name, 0));
    ::symlink("sub/c.prf", "c.prf");
    ::link("b.prf", "b twin.prf");

    void* memory = ::mmap(nullptr, sizeof(SharedCounters), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto& shared = *new (memory) SharedCounters;

    long kills = 0, completed = 0, undone = 0, between = 0, journals_left = 0, work_left = 0;
    const auto until = std::chrono::steady_clock::now() + run_for;
    while (std::chrono::steady_clock::now() < until) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_until_killed(shared);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: a save failed (seed " << seed << ")";
        ++kills;

        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            const std::string name = entry.path().filename().string();
            if (name == runtime::kSaveJournalName) ++journals_left;
            else if (runtime::is_save_work_name(name)) ++work_left;
        }
        ASSERT_NO_THROW(runtime::finish_interrupted_saves());

        std::string trouble;
        const long generation = generation_on_disk(trouble);
        ASSERT_TRUE(trouble.empty()) << trouble << " (after kill " << kills << ", seed " << seed << ")";
        const long started = shared.started, finished = shared.finished;
        if (started == finished) ++between;
        else if (generation == started) ++completed;
        else if (generation == finished) ++undone;
        else FAIL() << "generation " << generation << " on disk, the child started " << started << " and finished "
                    << finished << " (seed " << seed << ")";
        shared.generation_on_disk = generation;
        shared.started = generation;
        shared.finished = generation;
    }
    std::cout << "[ figures  ] " << kills << " kills during " << shared.saves_started << " saves started ("
              << shared.saves_finished << " finished); after the kill " << completed
              << " saves were completed by the recovery, " << undone << " undone, " << between
              << " kills fell between saves; " << journals_left << " journals and " << work_left
              << " pieces of work were left for the recovery (seed " << seed << ")\n";
    EXPECT_GT(kills, 0);
    ::munmap(memory, sizeof(SharedCounters));
}

}  // namespace
