// The statistics calculator: one window, no files.

#include "main_form.h"
#include "ui/program/program.h"

#include <memory>

int main(int argc, char** argv) {
    // The application's title is the window's caption, so that the
    // platform adds nothing to the caption bar.
    return ui::run_program(argc, argv, QStringLiteral("Form1"),
                           [] { return std::make_unique<stat_calculator::TForm1>(); });
}
