file(REMOVE_RECURSE
  "CMakeFiles/stat_calculator_window.dir/box_value.cpp.o"
  "CMakeFiles/stat_calculator_window.dir/box_value.cpp.o.d"
  "CMakeFiles/stat_calculator_window.dir/main_form.cpp.o"
  "CMakeFiles/stat_calculator_window.dir/main_form.cpp.o.d"
  "CMakeFiles/stat_calculator_window.dir/window_icon.cpp.o"
  "CMakeFiles/stat_calculator_window.dir/window_icon.cpp.o.d"
  "libstat_calculator_window.a"
  "libstat_calculator_window.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/stat_calculator_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
