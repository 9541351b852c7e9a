#pragma once
// What the user is told when a failure concerns named files of the working
// folder: the platform's message stays the first line, and a second line in
// Russian names the files, the folder, and for a missing file where it comes
// from (file_origins.h).

#include "exceptions.h"

#include <exception>
#include <string>
#include <vector>

namespace runtime {

// The text of a failure as the user sees it: its message, and below a
// message of one line that names files (EInOutError::file_names) the line
// about them, or below one about a text that is not an integer the place of
// the file it was read at (EConvertError::place). A message of several lines
// says enough already.
std::string shown_message(const std::exception& failure);

// The line about the files of a failed read or save: "Файл «x.prf» не
// найден в папке «/home/u/game». Его пишет ...".
std::string file_failure_line(FileUse use, int error_code, const std::vector<std::string>& file_names);

// The line about a text that is not an integer, read at that place of a
// file: "Файл «items_file.prf» в папке «/home/u/game», строка 3, поле 5:
// здесь должно быть целое число."; empty for a text not read from a file.
std::string not_an_integer_line(const TReadPlace& place);

// The line about a file that was read but does not hold what its name
// says ("a BMP picture"): "Файл «decor_block.bmp» в папке «...» — не
// рисунок BMP.", and where the file comes from.
std::string wrong_content_line(const std::string& file_name, const std::string& what_it_should_hold);

// The working folder as an absolute path.
std::string working_folder();

// «a», «b» and «c»: file names, Windows-1251 bytes shown as UTF-8.
std::string quoted_file_list(const std::vector<std::string>& names);

}  // namespace runtime
