#pragma once
// A fresh temporary folder that is the working folder for one test, with
// helpers to put fixture files into it and read back what a program wrote.

#include <string>
#include <string_view>

namespace test_support {

class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;
    std::string previous_;
};

void write_file(const std::string& name, std::string_view bytes);
std::string read_file(const std::string& name);
bool exists(const std::string& name);
// Names of the files in the working folder, sorted; hidden ones included,
// but not the backups folder ".backup" that a first save makes.
std::string list_folder();

// Lines joined with CR LF, each line ended: crlf({"2", "5,-2,0,"}) == "2\r\n5,-2,0,\r\n".
std::string crlf(std::initializer_list<std::string_view> lines);

}  // namespace test_support
