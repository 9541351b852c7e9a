file(REMOVE_RECURSE
  "CMakeFiles/stat_formulas.dir/stats.cpp.o"
  "CMakeFiles/stat_formulas.dir/stats.cpp.o.d"
  "libstat_formulas.a"
  "libstat_formulas.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stat_formulas.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
