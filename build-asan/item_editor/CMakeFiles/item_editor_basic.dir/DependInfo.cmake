
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/item_editor/main.cpp" "item_editor/CMakeFiles/item_editor_basic.dir/main.cpp.o" "gcc" "item_editor/CMakeFiles/item_editor_basic.dir/main.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/item_editor/CMakeFiles/item_editor_window.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/item_editor/CMakeFiles/item_table.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/ui/CMakeFiles/ui_record_binding.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/table_files/CMakeFiles/table_files.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/ui/CMakeFiles/ui.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
