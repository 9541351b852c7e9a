# Empty dependencies file for decor_editor_window_tests.
# This may be replaced when dependencies are built.
