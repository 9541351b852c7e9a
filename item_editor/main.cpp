// The item editor. ITEM_EDITOR_BASIC builds the basic edition, with twelve
// item types and four qualities.

#include "main_form.h"
#include "ui/application.h"

int main(int argc, char** argv) {
#ifdef ITEM_EDITOR_BASIC
    constexpr auto edition = item_editor::Edition::Basic;
#else
    constexpr auto edition = item_editor::Edition::Full;
#endif
    ui::TApplication app(argc, argv, QStringLiteral("ItemEditor"));
    item_editor::TForm1 form(edition);
    form.show();
    return app.run();
}
