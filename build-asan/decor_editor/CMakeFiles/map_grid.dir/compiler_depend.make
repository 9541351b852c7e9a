# Empty compiler generated dependencies file for map_grid.
# This may be replaced when dependencies are built.
