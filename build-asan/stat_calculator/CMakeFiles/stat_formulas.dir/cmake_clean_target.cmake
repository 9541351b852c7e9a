file(REMOVE_RECURSE
  "libstat_formulas.a"
)
