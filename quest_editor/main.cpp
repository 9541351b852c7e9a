// The quest editor.

#include "main_form.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    // The window is made in a callback because a QWidget needs a QApplication to exist first.
    return ui::run_program(argc, argv, QStringLiteral("QuestEditor"), [] { return std::make_unique<quest_editor::TForm1>(); });
}
