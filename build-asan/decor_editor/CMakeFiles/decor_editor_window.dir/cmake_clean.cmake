file(REMOVE_RECURSE
  "CMakeFiles/decor_editor_window.dir/main_form.cpp.o"
  "CMakeFiles/decor_editor_window.dir/main_form.cpp.o.d"
  "CMakeFiles/decor_editor_window.dir/map_lists.cpp.o"
  "CMakeFiles/decor_editor_window.dir/map_lists.cpp.o.d"
  "libdecor_editor_window.a"
  "libdecor_editor_window.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/decor_editor_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
