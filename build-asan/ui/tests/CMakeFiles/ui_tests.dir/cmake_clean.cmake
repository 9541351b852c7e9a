file(REMOVE_RECURSE
  "CMakeFiles/ui_tests.dir/controls_test.cpp.o"
  "CMakeFiles/ui_tests.dir/controls_test.cpp.o.d"
  "CMakeFiles/ui_tests.dir/message_text_test.cpp.o"
  "CMakeFiles/ui_tests.dir/message_text_test.cpp.o.d"
  "CMakeFiles/ui_tests.dir/painting_test.cpp.o"
  "CMakeFiles/ui_tests.dir/painting_test.cpp.o.d"
  "ui_tests"
  "ui_tests.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/ui_tests.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
