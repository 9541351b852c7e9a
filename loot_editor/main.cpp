// The loot editor: the main window and, hidden until it is asked for, the
// loot names window.

#include "main_form.h"
#include "names_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    ui::TApplication app(argc, argv, QStringLiteral("LootEditor"));
    loot_editor::TForm1 form1;
    loot_editor::TForm2 form2(form1);
    form1.show();
    return app.run();
}
