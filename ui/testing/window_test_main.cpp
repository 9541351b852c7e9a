// The main of every window test: one QApplication for the whole run, on
// the offscreen platform unless the caller chose another.

#include "ui/program/application.h"
#include "ui/program/question.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    ui::TApplication app(argc, argv, QStringLiteral("tests"));
    // No test opens a modal box: a question that no test answers fails it.
    ui::set_question_answerer([](QWidget&, const ui::TQuestion& question) {
        ADD_FAILURE() << "a question that no one answers: " << question.text.toStdString();
        return question.escape_answer;
    });
    return RUN_ALL_TESTS();
}
