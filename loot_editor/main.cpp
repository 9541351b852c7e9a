// The loot editor: the main window, which makes the loot names window when
// it is first asked for.

#include "main_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    ui::TApplication app(argc, argv, QStringLiteral("LootEditor"));
    loot_editor::TForm1 form1;
    form1.show();
    return app.run();
}
