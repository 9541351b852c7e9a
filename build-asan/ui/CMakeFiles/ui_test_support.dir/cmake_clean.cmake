file(REMOVE_RECURSE
  "CMakeFiles/ui_test_support.dir/testing/window_test.cpp.o"
  "CMakeFiles/ui_test_support.dir/testing/window_test.cpp.o.d"
  "CMakeFiles/ui_test_support.dir/testing/window_test_main.cpp.o"
  "CMakeFiles/ui_test_support.dir/testing/window_test_main.cpp.o.d"
  "libui_test_support.a"
  "libui_test_support.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui_test_support.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
