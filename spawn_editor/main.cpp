// The spawn editor: places the monster spawn points of a numbered map on
// its ground.

#include "main_form.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QStringLiteral("Form1"), [] { return std::make_unique<spawn_editor::TForm1>(); });
}
