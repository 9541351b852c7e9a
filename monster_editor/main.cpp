// The monster editor.

#include "main_form.h"
#include "program_names.h"
#include "ui/program/program.h"

#include <memory>

// Widgets need an application object to exist first, so the form is built in a callback.
int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QString::fromUtf8(program_names::monster_editor), [] { return std::make_unique<monster_editor::TForm1>(); });
}
