file(REMOVE_RECURSE
  "libmap_painting.a"
)
