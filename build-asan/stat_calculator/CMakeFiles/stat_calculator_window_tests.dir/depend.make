# Empty dependencies file for stat_calculator_window_tests.
# This may be replaced when dependencies are built.
