file(REMOVE_RECURSE
  "libmap_grid.a"
)
