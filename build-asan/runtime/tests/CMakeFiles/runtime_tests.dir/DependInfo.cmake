
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/runtime/tests/code_page_test.cpp" "runtime/tests/CMakeFiles/runtime_tests.dir/code_page_test.cpp.o" "gcc" "runtime/tests/CMakeFiles/runtime_tests.dir/code_page_test.cpp.o.d"
  "/work/wt/runtime-saves/runtime/tests/int_text_test.cpp" "runtime/tests/CMakeFiles/runtime_tests.dir/int_text_test.cpp.o" "gcc" "runtime/tests/CMakeFiles/runtime_tests.dir/int_text_test.cpp.o.d"
  "/work/wt/runtime-saves/runtime/tests/save_kill_test.cpp" "runtime/tests/CMakeFiles/runtime_tests.dir/save_kill_test.cpp.o" "gcc" "runtime/tests/CMakeFiles/runtime_tests.dir/save_kill_test.cpp.o.d"
  "/work/wt/runtime-saves/runtime/tests/save_roads_test.cpp" "runtime/tests/CMakeFiles/runtime_tests.dir/save_roads_test.cpp.o" "gcc" "runtime/tests/CMakeFiles/runtime_tests.dir/save_roads_test.cpp.o.d"
  "/work/wt/runtime-saves/runtime/tests/save_transaction_test.cpp" "runtime/tests/CMakeFiles/runtime_tests.dir/save_transaction_test.cpp.o" "gcc" "runtime/tests/CMakeFiles/runtime_tests.dir/save_transaction_test.cpp.o.d"
  "/work/wt/runtime-saves/runtime/tests/system_fixtures.cpp" "runtime/tests/CMakeFiles/runtime_tests.dir/system_fixtures.cpp.o" "gcc" "runtime/tests/CMakeFiles/runtime_tests.dir/system_fixtures.cpp.o.d"
  "/work/wt/runtime-saves/runtime/tests/text_file_test.cpp" "runtime/tests/CMakeFiles/runtime_tests.dir/text_file_test.cpp.o" "gcc" "runtime/tests/CMakeFiles/runtime_tests.dir/text_file_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/test_support/CMakeFiles/test_support.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
