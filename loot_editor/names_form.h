#pragma once
// The loot names window: 50 numbered names to edit, and "OK", which makes
// the first 25 the loot names and writes them to "loot_name_file.cer". It
// exists for the whole run, hidden until "Редактор названий" shows it.

#include "main_form.h"
#include "content/loot_name_rows.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/value_list_editor.h"

#include <vector>

namespace loot_editor {

class TForm2 : public ui::TForm {
public:
    // The names window of that main window, which opens it and whose loot
    // names it changes.
    explicit TForm2(TForm1& main_form);

    content::TNameRows name_rows;

    ui::TValueListEditor name_edit{this, {8, 8, 306, 300}, {QStringLiteral("№"), QStringLiteral("Имя"), 33, 251}};
    ui::TButton Button1{this, {8, 312, 305, 57}, QStringLiteral("OK")};

    // Shows the window, not modal, beside the main window.
    void open();
    // Puts name rows first to last into name_edit, dropping a cell edit in
    // progress; the other rows keep what they show.
    void show_rows(int first, int last);

    // Whether rows 1 to 25, which "OK" writes, show (or are being typed
    // with) other names than they got from the last read of the names file
    // or wrote with the last "OK" that went through.
    bool has_unsaved_rows() const;

    void Button1Click();

private:
    TForm1& main_form_;
    // Rows 1 to 25 as last read or written.
    std::vector<QString> saved_rows_;
};

}  // namespace loot_editor
