# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/test_support
# Build directory: /work/wt/runtime-saves/build-asan/test_support
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
