// The statistics calculator: one window, no files.

#include "main_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    // The application's title is the window's caption, so that the
    // platform adds nothing to the caption bar.
    ui::TApplication app(argc, argv, QStringLiteral("Form1"));
    stat_calculator::TForm1 form;
    form.show();
    return app.run();
}
