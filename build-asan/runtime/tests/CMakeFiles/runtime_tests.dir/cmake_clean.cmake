file(REMOVE_RECURSE
  "CMakeFiles/runtime_tests.dir/code_page_test.cpp.o"
  "CMakeFiles/runtime_tests.dir/code_page_test.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/int_text_test.cpp.o"
  "CMakeFiles/runtime_tests.dir/int_text_test.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/save_kill_test.cpp.o"
  "CMakeFiles/runtime_tests.dir/save_kill_test.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/save_roads_test.cpp.o"
  "CMakeFiles/runtime_tests.dir/save_roads_test.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/save_transaction_test.cpp.o"
  "CMakeFiles/runtime_tests.dir/save_transaction_test.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/system_fixtures.cpp.o"
  "CMakeFiles/runtime_tests.dir/system_fixtures.cpp.o.d"
  "CMakeFiles/runtime_tests.dir/text_file_test.cpp.o"
  "CMakeFiles/runtime_tests.dir/text_file_test.cpp.o.d"
  "runtime_tests"
  "runtime_tests.pdb"
  "runtime_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/runtime_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
