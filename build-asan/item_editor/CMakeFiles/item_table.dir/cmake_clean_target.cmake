file(REMOVE_RECURSE
  "libitem_table.a"
)
