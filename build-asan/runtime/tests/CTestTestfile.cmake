# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/runtime/tests
# Build directory: /work/wt/runtime-saves/build-asan/runtime/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/runtime-saves/build-asan/runtime/tests/runtime_tests[1]_include.cmake")
