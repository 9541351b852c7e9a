# Empty compiler generated dependencies file for stat_calculator_window.
# This may be replaced when dependencies are built.
