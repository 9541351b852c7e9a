file(REMOVE_RECURSE
  "CMakeFiles/item_table.dir/item_catalogue.cpp.o"
  "CMakeFiles/item_table.dir/item_catalogue.cpp.o.d"
  "CMakeFiles/item_table.dir/item_table.cpp.o"
  "CMakeFiles/item_table.dir/item_table.cpp.o.d"
  "libitem_table.a"
  "libitem_table.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/item_table.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
