# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/table_files/tests
# Build directory: /work/wt/runtime-saves/build-asan/table_files/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/runtime-saves/build-asan/table_files/tests/table_files_tests[1]_include.cmake")
