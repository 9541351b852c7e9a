file(REMOVE_RECURSE
  "CMakeFiles/decor_redraw_bench.dir/decor_redraw_bench.cpp.o"
  "CMakeFiles/decor_redraw_bench.dir/decor_redraw_bench.cpp.o.d"
  "decor_redraw_bench"
  "decor_redraw_bench.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/decor_redraw_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
