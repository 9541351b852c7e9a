# Empty dependencies file for stat_calculator.
# This may be replaced when dependencies are built.
