/*
 * Decides which file operation fails during a test. The innermost FileFaultScope is reached
 * through one static pointer; injected_error passes it each operation, and next counts it and
 * answers with an errno value or 0. A counting run supplies the totals from which every_file_fault
 * lists the faults to try, and describe words them for test output.
 */
#include "file_faults.h"

#include "file_calls.h"

#include <cstring>

namespace runtime {

namespace {

FileFaultScope*& active_scope() {
    static FileFaultScope* scope = nullptr;
    return scope;
}

std::size_t index_of(FileOperation operation) { return static_cast<std::size_t>(operation); }

std::string ordinal(int n) {
    // 11 to 13 take "th" despite their last digit: 11th, 112th, but 21st.
    const int last_two = n % 100;
    const int last = n % 10;
    const char* suffix = (last_two >= 11 && last_two <= 13) ? "th"
                         : last == 1                         ? "st"
                         : last == 2                         ? "nd"
                         : last == 3                         ? "rd"
                                                             : "th";
    return std::to_string(n) + suffix;
}

std::string errno_name(int error) {
    switch (error) {
    case ENOSPC: return "ENOSPC";
    case EIO: return "EIO";
    case EMFILE: return "EMFILE";
    case ENFILE: return "ENFILE";
    case EACCES: return "EACCES";
    case EPERM: return "EPERM";
    case EROFS: return "EROFS";
    case EDQUOT: return "EDQUOT";
    case EINTR: return "EINTR";
    default: return "errno " + std::to_string(error);
    }
}

}  // namespace

const char* file_operation_name(FileOperation operation) {
    switch (operation) {
    case FileOperation::Open: return "open";
    case FileOperation::Read: return "read";
    case FileOperation::Write: return "write";
    case FileOperation::Flush: return "flush";
    case FileOperation::Resize: return "resize";
    case FileOperation::Attributes: return "attributes";
    case FileOperation::Rename: return "rename";
    case FileOperation::Remove: return "remove";
    case FileOperation::Close: return "close";
    case FileOperation::FolderFlush: return "folder flush";
    }
    return "?";
}

std::string describe(const FileFault& fault) {
    if (fault.every_kind)
        return "every operation from the " + ordinal(fault.occurrence) + " on fails with " + errno_name(fault.error);
    const std::string what = file_operation_name(fault.operation);
    if (fault.lasting)
        return "every " + what + " from the " + ordinal(fault.occurrence) + " on fails with " + errno_name(fault.error);
    return "the " + ordinal(fault.occurrence) + " " + what + " fails with " + errno_name(fault.error);
}

// Remembers the scope it replaces and the destructor puts that one back, so scopes must end in the
// reverse order of their creation.
FileFaultScope::FileFaultScope() : outer_(active_scope()) { active_scope() = this; }

FileFaultScope::FileFaultScope(const FileFault& fault) : FileFaultScope() {
    fault_ = fault;
    planned_ = true;
}

FileFaultScope::~FileFaultScope() { active_scope() = outer_; }

int FileFaultScope::count(FileOperation operation) const { return counts_[index_of(operation)]; }

// Both counters advance before any decision, so failed operations count too. With occurrence 2 on
// Write, the first write returns 0 and the second the error; a third fails only if the fault is
// lasting.
int FileFaultScope::next(FileOperation operation) {
    const int n = ++counts_[index_of(operation)];
    const int of_all = ++all_;
    // Here the occurrence is compared with the total over all kinds, not with the count of this
    // kind.
    if (planned_ && fault_.every_kind && of_all >= fault_.occurrence) {
        fired_ = true;
        return fault_.error;
    }
    if (!planned_ || fault_.every_kind || operation != fault_.operation) return 0;
    if (n == fault_.occurrence || (fault_.lasting && n > fault_.occurrence)) {
        fired_ = true;
        return fault_.error;
    }
    return 0;
}

// For 2 opens, 1 write and one error this gives 9 faults: 3 occurrences, each once and lasting,
// plus 3 starting points for the failure of every kind.
std::vector<FileFault> every_file_fault(const FileFaultScope& counted, std::initializer_list<int> errors) {
    std::vector<FileFault> faults;
    int all = 0;
    for (FileOperation operation : kAllFileOperations) {
        all += counted.count(operation);
        for (int n = 1; n <= counted.count(operation); ++n) {
            for (int error : errors) {
                faults.push_back({operation, n, error, false});
                faults.push_back({operation, n, error, true});
            }
        }
    }
    // Open only fills the field here; next ignores the operation when every_kind is set.
    for (int n = 1; n <= all; ++n)
        for (int error : errors) faults.push_back({FileOperation::Open, n, error, true, true});
    return faults;
}

namespace file_calls {

int injected_error(FileOperation operation) {
    FileFaultScope* scope = active_scope();
    // With no scope alive nothing is counted and the operation goes ahead.
    return scope ? scope->next(operation) : 0;
}

}  // namespace file_calls

}  // namespace runtime
