
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/test_support/save_faults.cpp" "test_support/CMakeFiles/test_support.dir/save_faults.cpp.o" "gcc" "test_support/CMakeFiles/test_support.dir/save_faults.cpp.o.d"
  "/work/wt/runtime-saves/test_support/working_folder.cpp" "test_support/CMakeFiles/test_support.dir/working_folder.cpp.o" "gcc" "test_support/CMakeFiles/test_support.dir/working_folder.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
