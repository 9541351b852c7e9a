file(REMOVE_RECURSE
  "CMakeFiles/item_table_tests.dir/item_save_faults_test.cpp.o"
  "CMakeFiles/item_table_tests.dir/item_save_faults_test.cpp.o.d"
  "CMakeFiles/item_table_tests.dir/item_table_test.cpp.o"
  "CMakeFiles/item_table_tests.dir/item_table_test.cpp.o.d"
  "item_table_tests"
  "item_table_tests.pdb"
  "item_table_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/item_table_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
