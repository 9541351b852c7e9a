file(REMOVE_RECURSE
  "CMakeFiles/stat_formulas_tests.dir/tests/stats_exact_test.cpp.o"
  "CMakeFiles/stat_formulas_tests.dir/tests/stats_exact_test.cpp.o.d"
  "CMakeFiles/stat_formulas_tests.dir/tests/stats_test.cpp.o"
  "CMakeFiles/stat_formulas_tests.dir/tests/stats_test.cpp.o.d"
  "stat_formulas_tests"
  "stat_formulas_tests.pdb"
  "stat_formulas_tests[1]_tests.cmake"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stat_formulas_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
