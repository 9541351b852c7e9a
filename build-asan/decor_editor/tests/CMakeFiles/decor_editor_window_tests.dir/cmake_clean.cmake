file(REMOVE_RECURSE
  "CMakeFiles/decor_editor_window_tests.dir/main_form_test.cpp.o"
  "CMakeFiles/decor_editor_window_tests.dir/main_form_test.cpp.o.d"
  "CMakeFiles/decor_editor_window_tests.dir/map_painting_test.cpp.o"
  "CMakeFiles/decor_editor_window_tests.dir/map_painting_test.cpp.o.d"
  "decor_editor_window_tests"
  "decor_editor_window_tests.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/decor_editor_window_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
