file(REMOVE_RECURSE
  "libdecor_editor_window.a"
)
