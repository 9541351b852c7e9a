# Empty dependencies file for stat_formulas.
# This may be replaced when dependencies are built.
