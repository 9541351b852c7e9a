# Empty compiler generated dependencies file for decor_redraw_bench.
# This may be replaced when dependencies are built.
