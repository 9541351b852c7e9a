
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/decor_editor/tests/map_grid_test.cpp" "decor_editor/tests/CMakeFiles/map_grid_tests.dir/map_grid_test.cpp.o" "gcc" "decor_editor/tests/CMakeFiles/map_grid_tests.dir/map_grid_test.cpp.o.d"
  "/work/wt/runtime-saves/decor_editor/tests/map_save_faults_test.cpp" "decor_editor/tests/CMakeFiles/map_grid_tests.dir/map_save_faults_test.cpp.o" "gcc" "decor_editor/tests/CMakeFiles/map_grid_tests.dir/map_save_faults_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/decor_editor/CMakeFiles/map_grid.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/test_support/CMakeFiles/test_support.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
