# Empty compiler generated dependencies file for table_files_tests.
# This may be replaced when dependencies are built.
