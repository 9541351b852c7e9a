# Empty dependencies file for table_files.
# This may be replaced when dependencies are built.
