
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/table_files/tests/record_line_test.cpp" "table_files/tests/CMakeFiles/table_files_tests.dir/record_line_test.cpp.o" "gcc" "table_files/tests/CMakeFiles/table_files_tests.dir/record_line_test.cpp.o.d"
  "/work/wt/runtime-saves/table_files/tests/save_guard_test.cpp" "table_files/tests/CMakeFiles/table_files_tests.dir/save_guard_test.cpp.o" "gcc" "table_files/tests/CMakeFiles/table_files_tests.dir/save_guard_test.cpp.o.d"
  "/work/wt/runtime-saves/table_files/tests/table_file_test.cpp" "table_files/tests/CMakeFiles/table_files_tests.dir/table_file_test.cpp.o" "gcc" "table_files/tests/CMakeFiles/table_files_tests.dir/table_file_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/table_files/CMakeFiles/table_files.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/test_support/CMakeFiles/test_support.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
