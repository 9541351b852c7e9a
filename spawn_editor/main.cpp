// The spawn editor: places the monster spawn points of a numbered map on
// its ground.

#include "main_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    ui::TApplication app(argc, argv, QStringLiteral("Form1"));
    spawn_editor::TForm1 form;
    form.show();
    return app.run();
}
