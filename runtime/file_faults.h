#pragma once
// Injected failures of file operations, for tests of what a save or a load
// leaves behind when the disk fails at any step.
//
// Every file operation of the runtime (text files, saves, the recovery of
// interrupted saves) goes through one layer that counts it by kind while a
// FileFaultScope lives, and makes the planned one fail with the errno value
// given, as the operating system would.
//
// An "every N" test of a save, in a few lines (test_support/save_faults.h
// wraps the whole loop, checks included):
//
//     runtime::FileFaultScope counting;          // counts, fails nothing
//     put_fixture_files();  save();              // learn what a save does
//     for (const runtime::FileFault& fault : runtime::every_file_fault(counting)) {
//         SCOPED_TRACE(runtime::describe(fault));
//         put_fixture_files();
//         {
//             runtime::FileFaultScope inject(fault);   // "the 3rd write fails with ENOSPC"
//             try { save(); } catch (const runtime::Exception&) {}
//         }
//         runtime::finish_interrupted_saves();     // as the next start does
//         // ... the folder holds the old files or the new ones, nothing else
//     }
//
// One scope at a time; a scope made while another lives replaces it until
// it ends.

#include <array>
#include <cerrno>
#include <initializer_list>
#include <string>
#include <vector>

namespace runtime {

enum class FileOperation {
    Open,         // open a file or a folder, create a file (named or unnamed)
    Read,
    Write,
    Flush,        // fsync of a file
    Resize,       // ftruncate, fallocate (the space an in-place rewrite needs)
    Attributes,   // owner, group, mode and extended attributes of a new file
    Rename,       // rename, and the link that gives an unnamed file its name
    Remove,       // unlink
    Close,
    FolderFlush,  // fsync of a folder, which makes renames and links last
};

inline constexpr std::array kAllFileOperations{
    FileOperation::Open,   FileOperation::Read,       FileOperation::Write,  FileOperation::Flush,
    FileOperation::Resize, FileOperation::Attributes, FileOperation::Rename, FileOperation::Remove,
    FileOperation::Close,  FileOperation::FolderFlush,
};

// "open", "write", "folder flush" ...
const char* file_operation_name(FileOperation operation);

struct FileFault {
    FileOperation operation = FileOperation::Write;
    int occurrence = 1;    // 1: the first operation of that kind in the scope
    int error = 0;         // the errno value it fails with (ENOSPC, EIO, EMFILE ...)
    bool lasting = false;  // every later operation of that kind fails too (a full or dead disk)
    // Every operation of any kind fails from the occurrence-th operation of
    // the scope on (a disk that went read-only or died); operation is not used.
    bool every_kind = false;
};

// "the 2nd write fails with ENOSPC", "every rename from the 1st on fails with
// EIO", "every operation from the 12th on fails with EROFS".
std::string describe(const FileFault& fault);

class FileFaultScope {
public:
    // Counts the operations, fails none.
    FileFaultScope();
    explicit FileFaultScope(const FileFault& fault);
    ~FileFaultScope();
    FileFaultScope(const FileFaultScope&) = delete;
    FileFaultScope& operator=(const FileFaultScope&) = delete;

    // How many operations of that kind were made in the scope so far.
    int count(FileOperation operation) const;
    // Whether the planned fault has happened.
    bool fired() const noexcept { return fired_; }

    // For the file layer: counts one operation; returns the errno value it
    // must fail with, or 0.
    int next(FileOperation operation);

private:
    std::array<int, kAllFileOperations.size()> counts_{};
    int all_ = 0;
    FileFault fault_{};
    bool planned_ = false;
    bool fired_ = false;
    FileFaultScope* outer_ = nullptr;
};

// Every fault for an action that made the operations counted: each kind,
// each occurrence from 1 to its count, each error, once and lasting; and
// from each operation on, every operation of every kind, with each error.
std::vector<FileFault> every_file_fault(const FileFaultScope& counted,
                                        std::initializer_list<int> errors = {ENOSPC, EIO, EMFILE});

}  // namespace runtime
