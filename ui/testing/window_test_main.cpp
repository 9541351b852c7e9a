// The main of every window test: one QApplication for the whole run, on
// the offscreen platform unless the caller chose another. Its screen is a
// desktop's, 1280 x 1024 (offscreen_screen.json), on which every window fits
// where it was designed; Qt's own offscreen screen is 800 x 600.

#include "ui/program/application.h"
#include "ui/program/question.h"
#include "ui/program/save_conflict_answers.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string_view(platform) == "offscreen")
        ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_SCREEN_CONFIG, 1);
    testing::InitGoogleTest(&argc, argv);
    ui::TApplication app(argc, argv, QStringLiteral("tests"));
    // A save over another program's change asks, as in the programs.
    ui::answer_save_conflicts_in_windows();
    // No test opens a modal box: a question that no test answers fails it.
    ui::set_question_answerer([](QWidget&, const ui::TQuestion& question) {
        ADD_FAILURE() << "a question that no one answers: " << question.text.toStdString();
        return question.escape_answer;
    });
    return RUN_ALL_TESTS();
}
