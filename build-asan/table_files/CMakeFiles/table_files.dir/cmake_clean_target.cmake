file(REMOVE_RECURSE
  "libtable_files.a"
)
