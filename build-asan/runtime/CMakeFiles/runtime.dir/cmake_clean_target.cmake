file(REMOVE_RECURSE
  "libruntime.a"
)
