// The decoration editor: paints the ground and the decorations of a
// numbered map.

#include "main_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    ui::TApplication app(argc, argv, QStringLiteral("DecorEditor"));
    decor_editor::TForm1 form;
    form.show();
    return app.run();
}
