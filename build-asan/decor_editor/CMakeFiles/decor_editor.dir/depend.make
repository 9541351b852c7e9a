# Empty dependencies file for decor_editor.
# This may be replaced when dependencies are built.
