
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/ui/application.cpp" "ui/CMakeFiles/ui.dir/application.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/application.cpp.o.d"
  "/work/wt/runtime-saves/ui/bevel.cpp" "ui/CMakeFiles/ui.dir/bevel.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/bevel.cpp.o.d"
  "/work/wt/runtime-saves/ui/bitmap.cpp" "ui/CMakeFiles/ui.dir/bitmap.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/bitmap.cpp.o.d"
  "/work/wt/runtime-saves/ui/button.cpp" "ui/CMakeFiles/ui.dir/button.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/button.cpp.o.d"
  "/work/wt/runtime-saves/ui/canvas.cpp" "ui/CMakeFiles/ui.dir/canvas.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/canvas.cpp.o.d"
  "/work/wt/runtime-saves/ui/combo_box.cpp" "ui/CMakeFiles/ui.dir/combo_box.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/combo_box.cpp.o.d"
  "/work/wt/runtime-saves/ui/control.cpp" "ui/CMakeFiles/ui.dir/control.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/control.cpp.o.d"
  "/work/wt/runtime-saves/ui/credit.cpp" "ui/CMakeFiles/ui.dir/credit.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/credit.cpp.o.d"
  "/work/wt/runtime-saves/ui/cursor.cpp" "ui/CMakeFiles/ui.dir/cursor.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/cursor.cpp.o.d"
  "/work/wt/runtime-saves/ui/edit.cpp" "ui/CMakeFiles/ui.dir/edit.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/edit.cpp.o.d"
  "/work/wt/runtime-saves/ui/fonts.cpp" "ui/CMakeFiles/ui.dir/fonts.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/fonts.cpp.o.d"
  "/work/wt/runtime-saves/ui/form.cpp" "ui/CMakeFiles/ui.dir/form.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/form.cpp.o.d"
  "/work/wt/runtime-saves/ui/form_canvas.cpp" "ui/CMakeFiles/ui.dir/form_canvas.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/form_canvas.cpp.o.d"
  "/work/wt/runtime-saves/ui/item_height.cpp" "ui/CMakeFiles/ui.dir/item_height.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/item_height.cpp.o.d"
  "/work/wt/runtime-saves/ui/label.cpp" "ui/CMakeFiles/ui.dir/label.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/label.cpp.o.d"
  "/work/wt/runtime-saves/ui/list_box.cpp" "ui/CMakeFiles/ui.dir/list_box.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/list_box.cpp.o.d"
  "/work/wt/runtime-saves/ui/paint_box.cpp" "ui/CMakeFiles/ui.dir/paint_box.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/paint_box.cpp.o.d"
  "/work/wt/runtime-saves/ui/radio_button.cpp" "ui/CMakeFiles/ui.dir/radio_button.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/radio_button.cpp.o.d"
  "/work/wt/runtime-saves/ui/text.cpp" "ui/CMakeFiles/ui.dir/text.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/text.cpp.o.d"
  "/work/wt/runtime-saves/ui/timer.cpp" "ui/CMakeFiles/ui.dir/timer.cpp.o" "gcc" "ui/CMakeFiles/ui.dir/timer.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/runtime-saves/build-asan/runtime/CMakeFiles/runtime.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
