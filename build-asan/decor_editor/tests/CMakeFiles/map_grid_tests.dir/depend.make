# Empty dependencies file for map_grid_tests.
# This may be replaced when dependencies are built.
