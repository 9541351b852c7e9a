// The loot editor: the main window, which makes the loot names window when
// it is first asked for.

#include "main_form.h"
#include "program_names.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QString::fromUtf8(program_names::loot_editor), [] { return std::make_unique<loot_editor::TForm1>(); });
}
