
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/item_editor/item_catalogue.cpp" "item_editor/CMakeFiles/item_table.dir/item_catalogue.cpp.o" "gcc" "item_editor/CMakeFiles/item_table.dir/item_catalogue.cpp.o.d"
  "/work/wt/runtime-saves/item_editor/item_table.cpp" "item_editor/CMakeFiles/item_table.dir/item_table.cpp.o" "gcc" "item_editor/CMakeFiles/item_table.dir/item_table.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/table_files/CMakeFiles/table_files.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
