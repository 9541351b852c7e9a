file(REMOVE_RECURSE
  "CMakeFiles/map_grid_tests.dir/map_grid_test.cpp.o"
  "CMakeFiles/map_grid_tests.dir/map_grid_test.cpp.o.d"
  "CMakeFiles/map_grid_tests.dir/map_save_faults_test.cpp.o"
  "CMakeFiles/map_grid_tests.dir/map_save_faults_test.cpp.o.d"
  "map_grid_tests"
  "map_grid_tests.pdb"
  "map_grid_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/map_grid_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
