// content_check merge BASE OURS THEIRS PATH
//     git's merge driver (%O %A %B %P): merges the three versions of the
//     file git stores at PATH (merge_versions.h) and writes the result
//     over OURS. Exit status 0 for a clean merge, 1 when conflicts are
//     marked in it (each told on standard error), 2 when it cannot run.
//
// A version that is not in the programs' form is merged line by line by
// git merge-file, as git merges text, and the driver says why.

#include "file_bytes.h"
#include "git_repository.h"
#include "merge_versions.h"

#include "content_check/command_line.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace content_check {

namespace {

using git::Side;

const char* side_words(Side side, bool english) {
    switch (side) {
        case Side::Base: return english ? "the common version" : "общая версия";
        case Side::Ours: return english ? "ours" : "наша версия";
        case Side::Theirs: return english ? "theirs" : "их версия";
    }
    return "";
}

// One run of the driver. run tries the cases that need no parsing, then merge_versions, then the
// line merge; the work ends in finish, or in invocation_.fail when a file or git fails. written_,
// by_lines_ and notes_ collect on the way what finish reports, so an object serves for a single
// run.
class TMergeRun {
public:
    // Needs four words in the invocation; merge checks their number before it builds this object.
    explicit TMergeRun(const TInvocation& invocation) : invocation_(invocation), path_(invocation.words[3]) {}

    int run() {
        const auto& words = invocation_.words;
        std::string bytes[3];
        // All three files are read before anything is written, so one that cannot be read leaves
        // OURS untouched.
        for (int k = 0; k < 3; ++k) {
            const auto read = git::read_file_bytes(words[static_cast<std::size_t>(k)]);
            if (!read) return cannot_read(words[static_cast<std::size_t>(k)]);
            bytes[k] = *read;
        }
        const std::string &base = bytes[0], &ours = bytes[1], &theirs = bytes[2];
        // Both sides made the same change, or only ours changed: OURS already holds the result and
        // is not written. These byte comparisons come before the kind is looked up, so they also
        // settle tile sheets and files unknown to the programs.
        if (ours == theirs || base == theirs) return finish({});
        // Only theirs changed, so its bytes are taken as they are, whatever their form.
        if (base == ours) return write_ours(theirs) ? finish({}) : kCannotRun;
        const std::filesystem::path path(path_);
        // The kind comes from PATH, because the three versions git passes are temporary files
        // whose names say nothing of it.
        const auto named = content::fields::kind_of_file(path.filename().string());
        if (!named) return merge_by_lines({"это не файл программ", "this is no file of the programs"});
        const auto& kind = content::fields::file_kind(named->kind);
        const git::TMergeOutcome outcome =
            git::merge_versions(kind, base, ours, theirs, git::TNamesAtHand::of_folder(path.parent_path().string()));
        if (!outcome.merged) {
            const git::TNotMergeable& where = outcome.not_mergeable;
            const std::string line = std::to_string(where.line);
            return merge_by_lines(
                {std::string(side_words(where.side, false)) + ", строка " + line +
                     ": не в том виде, в каком её пишут программы",
                 std::string(side_words(where.side, true)) + ", line " + line + ": not as the programs write it"});
        }
        // The result is written even with conflicts, marks included, and before they are told: if
        // the write fails, the status is kCannotRun and no conflict is reported.
        if (!write_ours(outcome.merged->text)) return kCannotRun;
        return finish(outcome.merged->conflicts);
    }

private:
    std::string shown_path() const { return visible_text(path_); }

    int cannot_read(const std::string& file) {
        // Taken first, before another call can change errno.
        const std::string reason = std::strerror(errno);
        return invocation_.fail(kCannotRun, {visible_text(file) + ": файл не читается: " + reason,
                                             visible_text(file) + ": the file cannot be read: " + reason});
    }

    bool write_ours(const std::string& text) {
        const std::string& ours = invocation_.words[1];
        if (const int error = git::write_file_bytes(ours, text)) {
            const std::string reason = std::strerror(error);
            invocation_.fail(kCannotRun, {visible_text(ours) + ": итог слияния не записан: " + reason,
                                          visible_text(ours) + ": the merge could not be written: " + reason});
            return false;
        }
        written_ = true;
        return true;
    }

    // Works on the files, not on the bytes read earlier. This relies on OURS still being as git
    // left it, and run comes here only before any call of write_ours.
    int merge_by_lines(const TText& why) {
        int conflicts = 0;
        try {
            conflicts = git::merge_lines(invocation_.words[0], invocation_.words[1], invocation_.words[2]);
        } catch (const git::EGit& failure) {
            return invocation_.fail(kCannotRun, failure.message);
        }
        written_ = true;
        by_lines_ = true;
        tell({shown_path() + ": " + why.ru + "; файл слит построчно, как git сливает текст",
              shown_path() + ": " + why.en + "; the file was merged line by line, as git merges text"});
        // git gives just a number, so finish gets one message that holds it: three conflicts make
        // one entry in the list, and the status is still kFailed.
        if (conflicts == 0) return finish({});
        return finish({{"конфликтов построчного слияния: " + std::to_string(conflicts),
                        "conflicts of the line merge: " + std::to_string(conflicts)}});
    }

    // In the text format a message goes out at once. Otherwise it is kept for finish, which puts
    // it into the JSON object.
    void tell(const TText& message) {
        if (invocation_.format == OutputFormat::Text)
            std::cerr << invocation_.program << ": " << invocation_.say(message) << '\n';
        else
            notes_.push_back(invocation_.say(message));
    }

    // Tells the conflicts, prints the JSON object if that format was asked for, and gives the exit
    // status. The conflicts are told first because in JSON they have to be among the notes when
    // the array is printed.
    int finish(const std::vector<TText>& conflicts) {
        for (const TText& conflict : conflicts)
            tell({shown_path() + ": конфликт: " + conflict.ru, shown_path() + ": conflict: " + conflict.en});
        if (invocation_.format == OutputFormat::Json) {
            std::cout << "{\"conflicts\":" << conflicts.size()
                      << ",\"merged_by_lines\":" << (by_lines_ ? "true" : "false")
                      << ",\"written\":" << (written_ ? "true" : "false") << ",\"messages\":[";
            for (std::size_t k = 0; k < notes_.size(); ++k) std::cout << (k ? "," : "") << json_string(notes_[k]);
            std::cout << "]}\n";
        }
        // Only conflicts count: a note on why the file was merged by lines does not make the merge
        // fail.
        return conflicts.empty() ? kClean : kFailed;
    }

    // A reference, so the invocation must outlive the run.
    const TInvocation& invocation_;
    std::string path_;
    bool written_ = false;
    bool by_lines_ = false;
    std::vector<std::string> notes_;
};

int merge(const TInvocation& invocation) {
    if (invocation.words.size() != 4)
        return invocation.usage_error({"merge: нужны БАЗА НАША ИХ ПУТЬ", "merge: BASE OURS THEIRS PATH are needed"});
    return TMergeRun(invocation).run();
}

}  // namespace

TCommand merge_command() { return {"merge", {"merge БАЗА НАША ИХ ПУТЬ", "merge BASE OURS THEIRS PATH"}, {}, merge}; }

}  // namespace content_check
