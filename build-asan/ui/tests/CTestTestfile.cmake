# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/ui/tests
# Build directory: /work/wt/runtime-saves/build-asan/ui/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/runtime-saves/build-asan/ui/tests/ui_tests[1]_include.cmake")
