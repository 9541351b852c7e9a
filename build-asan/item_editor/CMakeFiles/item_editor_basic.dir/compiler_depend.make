# Empty compiler generated dependencies file for item_editor_basic.
# This may be replaced when dependencies are built.
