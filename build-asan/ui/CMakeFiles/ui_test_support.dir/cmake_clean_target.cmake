file(REMOVE_RECURSE
  "libui_test_support.a"
)
