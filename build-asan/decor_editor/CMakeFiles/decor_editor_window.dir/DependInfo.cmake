
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/decor_editor/main_form.cpp" "decor_editor/CMakeFiles/decor_editor_window.dir/main_form.cpp.o" "gcc" "decor_editor/CMakeFiles/decor_editor_window.dir/main_form.cpp.o.d"
  "/work/wt/runtime-saves/decor_editor/map_lists.cpp" "decor_editor/CMakeFiles/decor_editor_window.dir/map_lists.cpp.o" "gcc" "decor_editor/CMakeFiles/decor_editor_window.dir/map_lists.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/decor_editor/CMakeFiles/map_painting.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/ui/CMakeFiles/ui.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/decor_editor/CMakeFiles/map_grid.dir/DependInfo.cmake"
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
