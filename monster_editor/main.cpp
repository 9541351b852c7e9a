// The monster editor.

#include "main_form.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QStringLiteral("MonsterEditor"), [] { return std::make_unique<monster_editor::TForm1>(); });
}
