file(REMOVE_RECURSE
  "CMakeFiles/item_editor.dir/main.cpp.o"
  "CMakeFiles/item_editor.dir/main.cpp.o.d"
  "item_editor"
  "item_editor.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/item_editor.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
