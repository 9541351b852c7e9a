# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves/table_files
# Build directory: /work/wt/runtime-saves/build-asan/table_files
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("tests")
