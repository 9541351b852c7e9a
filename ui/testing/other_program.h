#pragma once
// Another program on the working folder of a window under test: the
// helper other_program (test_support/other_program.cpp), a process of its
// own that saves through the model of content/, as the programs do.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui::testing {

struct OtherProgramRun {
    int exit_code = -1;
    QString output;  // what it printed: a failure's message, or what it saved
};

// Copies the sample content (sample/) into the working folder.
void copy_sample();

// Its path, for a test that runs it beside the window.
QString other_program();

// Runs it in the working folder to its end, the window's events waiting.
OtherProgramRun run_other_program(const QStringList& arguments);

// Lets the windows handle their events until the condition holds, or at
// most the time given; returns whether it held.
bool wait_until(const std::function<bool()>& condition, int milliseconds = 5000);

// The bytes of files of the working folder, by name ("" for one that is
// not there).
using FileBytes = std::map<std::string, std::string>;
FileBytes bytes_of(const std::vector<std::string>& names);

// A window's save road over files another program changed since the
// window loaded them, answered as a user would: "Отмена" first, which
// must write nothing, then "Заменить", which must write the window's
// files, each version it replaced kept as a backup. Each answer must come
// from a question naming a changed file.
void expect_cancel_then_replace(const std::vector<std::string>& files, const std::function<void()>& save_road);

// How long the loops of two programs saving run: SAVE_RACE_SECONDS, else
// the seconds given.
double race_seconds(double by_default);

}  // namespace ui::testing
