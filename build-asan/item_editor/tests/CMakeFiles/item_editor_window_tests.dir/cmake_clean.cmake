file(REMOVE_RECURSE
  "CMakeFiles/item_editor_window_tests.dir/main_form_test.cpp.o"
  "CMakeFiles/item_editor_window_tests.dir/main_form_test.cpp.o.d"
  "item_editor_window_tests"
  "item_editor_window_tests.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/item_editor_window_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
