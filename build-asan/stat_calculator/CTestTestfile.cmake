# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/stat_calculator
# Build directory: /work/wt/runtime-saves/build-asan/stat_calculator
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/runtime-saves/build-asan/stat_calculator/stat_formulas_tests[1]_include.cmake")
include("/work/wt/runtime-saves/build-asan/stat_calculator/stat_calculator_window_tests[1]_include.cmake")
