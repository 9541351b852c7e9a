#pragma once
// One save of a program: the new contents of all the files it writes, put
// in place all or none.
//
// Nothing touches the disk before commit. Commit writes every new content
// and flushes it to disk, checks every target, and only then replaces the
// files; a failure before the first replacement changes nothing.

#include <string>
#include <vector>

namespace runtime {

class TSaveTransaction {
public:
    // The whole new content of a file of the working folder. A file added
    // twice keeps the content added last.
    void add_file(std::string file_name, std::string content);
    bool empty() const noexcept { return files_.empty(); }

    // Puts every file in place; a failure raises EInOutError.
    void commit();

private:
    struct File {
        std::string name;
        std::string content;
    };
    std::vector<File> files_;
};

// Completes or undoes a save in the working folder that a failure or a
// kill interrupted, and removes what such a save left behind. Programs
// call it at start and before each load.
void finish_interrupted_saves();

}  // namespace runtime
