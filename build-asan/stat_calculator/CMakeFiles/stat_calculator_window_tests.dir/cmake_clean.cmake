file(REMOVE_RECURSE
  "CMakeFiles/stat_calculator_window_tests.dir/tests/main_form_test.cpp.o"
  "CMakeFiles/stat_calculator_window_tests.dir/tests/main_form_test.cpp.o.d"
  "stat_calculator_window_tests"
  "stat_calculator_window_tests.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stat_calculator_window_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
