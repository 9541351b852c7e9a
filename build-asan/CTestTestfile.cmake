# CMake generated Testfile for 
# Source directory: /work/wt/runtime-saves
# Build directory: /work/wt/runtime-saves/build-asan
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("test_support")
subdirs("runtime")
subdirs("table_files")
subdirs("ui")
subdirs("item_editor")
subdirs("decor_editor")
subdirs("stat_calculator")
subdirs("bench")
