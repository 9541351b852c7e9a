# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/decor_editor/tests
# Build directory: /work/wt/runtime-saves/build-asan/decor_editor/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/runtime-saves/build-asan/decor_editor/tests/map_grid_tests[1]_include.cmake")
include("/work/wt/runtime-saves/build-asan/decor_editor/tests/decor_editor_window_tests[1]_include.cmake")
