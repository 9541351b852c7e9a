file(REMOVE_RECURSE
  "CMakeFiles/table_files.dir/field_values.cpp.o"
  "CMakeFiles/table_files.dir/field_values.cpp.o.d"
  "CMakeFiles/table_files.dir/name_list.cpp.o"
  "CMakeFiles/table_files.dir/name_list.cpp.o.d"
  "CMakeFiles/table_files.dir/record_line.cpp.o"
  "CMakeFiles/table_files.dir/record_line.cpp.o.d"
  "CMakeFiles/table_files.dir/record_table.cpp.o"
  "CMakeFiles/table_files.dir/record_table.cpp.o.d"
  "CMakeFiles/table_files.dir/save_guard.cpp.o"
  "CMakeFiles/table_files.dir/save_guard.cpp.o.d"
  "CMakeFiles/table_files.dir/table_file.cpp.o"
  "CMakeFiles/table_files.dir/table_file.cpp.o.d"
  "libtable_files.a"
  "libtable_files.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/table_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
