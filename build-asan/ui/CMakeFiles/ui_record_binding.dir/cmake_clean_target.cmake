file(REMOVE_RECURSE
  "libui_record_binding.a"
)
