file(REMOVE_RECURSE
  "libstat_calculator_window.a"
)
