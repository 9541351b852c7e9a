file(REMOVE_RECURSE
  "CMakeFiles/item_editor_window.dir/main_form.cpp.o"
  "CMakeFiles/item_editor_window.dir/main_form.cpp.o.d"
  "CMakeFiles/item_editor_window.dir/window_icon.cpp.o"
  "CMakeFiles/item_editor_window.dir/window_icon.cpp.o.d"
  "libitem_editor_window.a"
  "libitem_editor_window.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/item_editor_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
