
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/runtime-saves/runtime/code_page.cpp" "runtime/CMakeFiles/runtime.dir/code_page.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/code_page.cpp.o.d"
  "/work/wt/runtime-saves/runtime/exceptions.cpp" "runtime/CMakeFiles/runtime.dir/exceptions.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/exceptions.cpp.o.d"
  "/work/wt/runtime-saves/runtime/file_calls.cpp" "runtime/CMakeFiles/runtime.dir/file_calls.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/file_calls.cpp.o.d"
  "/work/wt/runtime-saves/runtime/file_descriptor.cpp" "runtime/CMakeFiles/runtime.dir/file_descriptor.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/file_descriptor.cpp.o.d"
  "/work/wt/runtime-saves/runtime/file_faults.cpp" "runtime/CMakeFiles/runtime.dir/file_faults.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/file_faults.cpp.o.d"
  "/work/wt/runtime-saves/runtime/folder_lock.cpp" "runtime/CMakeFiles/runtime.dir/folder_lock.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/folder_lock.cpp.o.d"
  "/work/wt/runtime-saves/runtime/in_place_rewrite.cpp" "runtime/CMakeFiles/runtime.dir/in_place_rewrite.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/in_place_rewrite.cpp.o.d"
  "/work/wt/runtime-saves/runtime/int_text.cpp" "runtime/CMakeFiles/runtime.dir/int_text.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/int_text.cpp.o.d"
  "/work/wt/runtime-saves/runtime/save_journal.cpp" "runtime/CMakeFiles/runtime.dir/save_journal.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/save_journal.cpp.o.d"
  "/work/wt/runtime-saves/runtime/save_messages.cpp" "runtime/CMakeFiles/runtime.dir/save_messages.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/save_messages.cpp.o.d"
  "/work/wt/runtime-saves/runtime/save_names.cpp" "runtime/CMakeFiles/runtime.dir/save_names.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/save_names.cpp.o.d"
  "/work/wt/runtime-saves/runtime/save_recovery.cpp" "runtime/CMakeFiles/runtime.dir/save_recovery.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/save_recovery.cpp.o.d"
  "/work/wt/runtime-saves/runtime/save_target.cpp" "runtime/CMakeFiles/runtime.dir/save_target.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/save_target.cpp.o.d"
  "/work/wt/runtime-saves/runtime/save_transaction.cpp" "runtime/CMakeFiles/runtime.dir/save_transaction.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/save_transaction.cpp.o.d"
  "/work/wt/runtime-saves/runtime/staged_file.cpp" "runtime/CMakeFiles/runtime.dir/staged_file.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/staged_file.cpp.o.d"
  "/work/wt/runtime-saves/runtime/text_file.cpp" "runtime/CMakeFiles/runtime.dir/text_file.cpp.o" "gcc" "runtime/CMakeFiles/runtime.dir/text_file.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
