# Empty compiler generated dependencies file for item_table.
# This may be replaced when dependencies are built.
