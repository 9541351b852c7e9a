// The statistics calculator: one window, no files.

#include "main_form.h"
#include "program_names.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QString::fromUtf8(program_names::stat_calculator),
                           [] { return std::make_unique<stat_calculator::TForm1>(); }, ui::FolderUse::NoFiles);
}
