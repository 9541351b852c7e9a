# Empty dependencies file for startup_bench.
# This may be replaced when dependencies are built.
