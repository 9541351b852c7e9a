file(REMOVE_RECURSE
  "CMakeFiles/ui_record_binding.dir/record_binding.cpp.o"
  "CMakeFiles/ui_record_binding.dir/record_binding.cpp.o.d"
  "libui_record_binding.a"
  "libui_record_binding.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui_record_binding.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
