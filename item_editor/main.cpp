// The item editor. ITEM_EDITOR_BASIC builds the basic edition, with twelve
// item types and four qualities.

#include "main_form.h"
#include "program_names.h"
#include "ui/program/program.h"

#include <memory>

namespace {
#ifdef ITEM_EDITOR_BASIC
constexpr auto kEdition = content::Edition::Basic;
constexpr const char* kTitle = program_names::item_editor_basic;
#else
constexpr auto kEdition = content::Edition::Full;
constexpr const char* kTitle = program_names::item_editor;
#endif
}  // namespace

int main(int argc, char** argv) {
    return ui::run_program(argc, argv, QString::fromUtf8(kTitle),
                           [] { return std::make_unique<item_editor::TForm1>(kEdition); });
}
