// The spawn editor: places the monster spawn points of a numbered map on
// its ground.

#include "main_form.h"
#include "program_names.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QString::fromUtf8(program_names::spawn_editor), [] { return std::make_unique<spawn_editor::TForm1>(); });
}
