file(REMOVE_RECURSE
  "CMakeFiles/map_grid.dir/map_grid.cpp.o"
  "CMakeFiles/map_grid.dir/map_grid.cpp.o.d"
  "libmap_grid.a"
  "libmap_grid.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/map_grid.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
