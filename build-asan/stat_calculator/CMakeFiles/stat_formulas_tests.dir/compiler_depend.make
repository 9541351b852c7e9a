# Empty compiler generated dependencies file for stat_formulas_tests.
# This may be replaced when dependencies are built.
