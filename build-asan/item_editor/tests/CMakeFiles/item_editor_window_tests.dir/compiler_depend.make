# Empty compiler generated dependencies file for item_editor_window_tests.
# This may be replaced when dependencies are built.
