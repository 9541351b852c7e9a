file(REMOVE_RECURSE
  "CMakeFiles/table_files_tests.dir/record_line_test.cpp.o"
  "CMakeFiles/table_files_tests.dir/record_line_test.cpp.o.d"
  "CMakeFiles/table_files_tests.dir/save_guard_test.cpp.o"
  "CMakeFiles/table_files_tests.dir/save_guard_test.cpp.o.d"
  "CMakeFiles/table_files_tests.dir/table_file_test.cpp.o"
  "CMakeFiles/table_files_tests.dir/table_file_test.cpp.o.d"
  "table_files_tests"
  "table_files_tests.pdb"
  "table_files_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/table_files_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
