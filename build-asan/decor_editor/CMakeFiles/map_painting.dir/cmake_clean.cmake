file(REMOVE_RECURSE
  "CMakeFiles/map_painting.dir/map_painting.cpp.o"
  "CMakeFiles/map_painting.dir/map_painting.cpp.o.d"
  "libmap_painting.a"
  "libmap_painting.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/map_painting.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
