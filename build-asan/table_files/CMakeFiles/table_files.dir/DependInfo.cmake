
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/table_files/field_values.cpp" "table_files/CMakeFiles/table_files.dir/field_values.cpp.o" "gcc" "table_files/CMakeFiles/table_files.dir/field_values.cpp.o.d"
  "/work/wt/runtime-saves/table_files/name_list.cpp" "table_files/CMakeFiles/table_files.dir/name_list.cpp.o" "gcc" "table_files/CMakeFiles/table_files.dir/name_list.cpp.o.d"
  "/work/wt/runtime-saves/table_files/record_line.cpp" "table_files/CMakeFiles/table_files.dir/record_line.cpp.o" "gcc" "table_files/CMakeFiles/table_files.dir/record_line.cpp.o.d"
  "/work/wt/runtime-saves/table_files/record_table.cpp" "table_files/CMakeFiles/table_files.dir/record_table.cpp.o" "gcc" "table_files/CMakeFiles/table_files.dir/record_table.cpp.o.d"
  "/work/wt/runtime-saves/table_files/save_guard.cpp" "table_files/CMakeFiles/table_files.dir/save_guard.cpp.o" "gcc" "table_files/CMakeFiles/table_files.dir/save_guard.cpp.o.d"
  "/work/wt/runtime-saves/table_files/table_file.cpp" "table_files/CMakeFiles/table_files.dir/table_file.cpp.o" "gcc" "table_files/CMakeFiles/table_files.dir/table_file.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
