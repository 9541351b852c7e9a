# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/item_editor/tests
# Build directory: /work/wt/runtime-saves/build-asan/item_editor/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/runtime-saves/build-asan/item_editor/tests/item_table_tests[1]_include.cmake")
include("/work/wt/runtime-saves/build-asan/item_editor/tests/item_editor_window_tests[1]_include.cmake")
