file(REMOVE_RECURSE
  "libitem_editor_window.a"
)
