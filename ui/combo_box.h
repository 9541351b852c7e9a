#pragma once
// A drop-down combo box: a list of entries and an edit line.
//
// The selected position is the entry chosen last, or the entry whose text
// the user typed exactly; typed text that matches no entry, and an empty
// edit line, leave no entry selected (-1). Setting the position from code runs no change event; a
// position outside the list selects nothing and empties the edit line.
// Choosing an entry or typing runs the change event through the guard.
// The edit line holds one line of any length; the typed-text limit limits
// typing only (see line_edit.h).

#include "control.h"
#include "entry_list.h"
#include "ui/painting/fonts.h"
#include "line_edit.h"

#include <QComboBox>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A combo box whose drop-down list is made when it first opens, with the
// box's font and the entry height asked for: a window of many boxes would
// otherwise make every list as it opens.
class ComboBoxWidget : public QComboBox {
public:
    explicit ComboBoxWidget(QWidget* parent) : QComboBox(parent) {}

    // Entries of the list this many pixels high (0: the style's height).
    void set_item_height(int pixels);
    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Whether the list has been made (by its first opening, or by Qt for a
    // need of its own).
    bool list_made() const;
    // Makes the list if need be and gives it the box's font and the entry
    // height.
    void ready_list();

    int item_height_ = 0;
    bool list_ready_ = false;
};

class TComboBox : public TControl<ComboBoxWidget> {
public:
    TComboBox(QWidget* parent, Bounds b, const QString& text, const FontLook& font = {});

    // Changing the entries keeps the text the box shows.
    void clear_items();
    void add_item(const QString& text);
    // All entries at once (far quicker than one by one); nothing selected.
    void set_items(const std::vector<QString>& items);
    // New entries for a list whose file changed: the box keeps what it
    // holds, the entry at its selected position (with the new entry's
    // text), a value no entry names, or text that names no entry.
    void replace_items(const std::vector<QString>& items);
    int item_count() const { return widget_->count(); }
    QString item(int position) const { return widget_->itemText(position); }

    int item_index() const noexcept { return index_; }
    void set_item_index(int position);

    // A stored value that no entry names: the box selects no entry and
    // shows the number, and holds the value until the user changes the box
    // or code selects a position.
    void hold_unnamed_value(std::int32_t value);
    std::optional<std::int32_t> held_value() const noexcept { return held_value_; }

    QString qtext() const;
    void set_dropdown_count(int entries) { widget_->setMaxVisibleItems(entries); }
    void set_item_height(int pixels);
    // Characters the user may type (0: no limit).
    void set_max_length(int characters) { line_->set_typing_limit(characters); }

    QColor colour() const { return colour_; }
    void set_colour(const QColor& colour);

    std::function<void()> OnChange;

private:
    void user_chose(int position);
    void user_typed(const QString& text);
    void show_text(const QString& text);

    LineEditWidget* line_;  // owned by the widget
    EntryList* entries_;  // owned by the widget
    int index_ = -1;
    std::optional<std::int32_t> held_value_;
    QColor colour_;
};

}  // namespace ui
