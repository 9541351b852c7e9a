# Empty compiler generated dependencies file for map_painting.
# This may be replaced when dependencies are built.
