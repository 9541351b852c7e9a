#pragma once
// Content folders for the checker's tests: the sample folder copied into
// the working folder, and edits to its files line by line.

#include <functional>
#include <string>
#include <vector>

namespace content_check::testing {

// Copies every file of the sample folder into the working folder.
void copy_sample_folder();

// The lines of a file of the working folder (CR LF or LF ended), and the
// file written back from lines, each ended with CR LF.
std::vector<std::string> file_lines(const std::string& file);
void write_lines(const std::string& file, const std::vector<std::string>& lines);

// Line n (from 1) of the file made what edit makes of it.
void edit_line(const std::string& file, int n, const std::function<void(std::string&)>& edit);
// Field k (from 1) of record line n becomes the text.
void set_field(const std::string& file, int n, int k, const std::string& text);

// A Windows bitmap header of that size with no pixels after it, which is
// all the checker reads of a tile sheet.
std::string bitmap_header(int width, int height);

// A folder of every file at its limits: full tables whose records name
// every record they can, and `maps` maps of 900 cells of one ground code
// and one decoration code each, the codes taken in turn, each map with 50
// spawns from edge to edge. 29 maps show every decoration code.
void write_folder_at_limits(int maps);

}  // namespace content_check::testing
