# Empty compiler generated dependencies file for item_editor_window.
# This may be replaced when dependencies are built.
