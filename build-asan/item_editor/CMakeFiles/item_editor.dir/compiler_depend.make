# Empty compiler generated dependencies file for item_editor.
# This may be replaced when dependencies are built.
