# Empty dependencies file for runtime.
# This may be replaced when dependencies are built.
