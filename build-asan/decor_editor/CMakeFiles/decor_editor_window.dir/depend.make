# Empty dependencies file for decor_editor_window.
# This may be replaced when dependencies are built.
