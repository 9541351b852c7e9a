# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/runtime
# Build directory: /work/wt/runtime-saves/build-asan/runtime
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
