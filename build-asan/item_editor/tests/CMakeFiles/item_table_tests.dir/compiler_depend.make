# Empty compiler generated dependencies file for item_table_tests.
# This may be replaced when dependencies are built.
