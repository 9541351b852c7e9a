file(REMOVE_RECURSE
  "CMakeFiles/item_editor_basic.dir/main.cpp.o"
  "CMakeFiles/item_editor_basic.dir/main.cpp.o.d"
  "item_editor_basic"
  "item_editor_basic.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/item_editor_basic.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
