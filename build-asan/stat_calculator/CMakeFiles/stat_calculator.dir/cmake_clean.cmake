file(REMOVE_RECURSE
  "CMakeFiles/stat_calculator.dir/main.cpp.o"
  "CMakeFiles/stat_calculator.dir/main.cpp.o.d"
  "stat_calculator"
  "stat_calculator.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stat_calculator.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
