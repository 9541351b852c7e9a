file(REMOVE_RECURSE
  "CMakeFiles/startup_bench.dir/startup_bench.cpp.o"
  "CMakeFiles/startup_bench.dir/startup_bench.cpp.o.d"
  "startup_bench"
  "startup_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/startup_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
