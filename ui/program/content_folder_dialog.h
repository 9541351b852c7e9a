#pragma once
// The folder dialog in which a program started from its menu entry is given
// its content folder, with the choice of filling it from the sample first.

#include <QString>

#include <optional>

namespace ui {

struct ChosenFolder {
    QString folder;
    bool copy_sample = false;  // fill the folder from a copy of the sample (files it has are kept)
};

// Shows the dialog in PROPOSED; the sample choice is offered when
// SAMPLE_AVAILABLE. Nothing when the user cancels.
std::optional<ChosenFolder> ask_for_content_folder(const QString& proposed, bool sample_available);

// The dialog's window title and its sample check box, as tests find them.
QString content_folder_dialog_title();
QString copy_sample_box_name();

}  // namespace ui
