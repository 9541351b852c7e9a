// The monster editor.

#include "main_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    ui::TApplication app(argc, argv, QStringLiteral("MonsterEditor"));
    monster_editor::TForm1 form;
    form.show();
    return app.run();
}
