// The quest editor.

#include "main_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    ui::TApplication app(argc, argv, QStringLiteral("QuestEditor"));
    quest_editor::TForm1 form;
    form.show();
    return app.run();
}
