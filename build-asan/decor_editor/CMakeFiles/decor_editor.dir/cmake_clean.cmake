file(REMOVE_RECURSE
  "CMakeFiles/decor_editor.dir/main.cpp.o"
  "CMakeFiles/decor_editor.dir/main.cpp.o.d"
  "decor_editor"
  "decor_editor.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/decor_editor.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
