// The decoration editor: paints the ground and the decorations of a
// numbered map.

#include "main_form.h"
#include "program_names.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QString::fromUtf8(program_names::decor_editor), [] { return std::make_unique<decor_editor::TForm1>(); });
}
