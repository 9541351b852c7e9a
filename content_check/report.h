#pragma once
// What a check of a content folder found: one diagnostic for each thing a
// program would refuse, read differently from what the file holds, or
// lose, in the order of the files and their lines.

#include <string>
#include <string_view>
#include <vector>

namespace content_check {

// A message in both languages the checker speaks, each UTF-8.
struct TText {
    std::string ru;
    std::string en;
};

enum class Severity { Error, Warning };

struct TDiagnostic {
    std::string file;  // the file's name in the folder, 8-bit as it is there
    int line = 0;      // from 1
    int field = 0;     // from 1; 0 when the diagnostic is about the whole line
    Severity severity = Severity::Error;
    TText message;
};

class TReport {
public:
    void error(const std::string& file, int line, int field, TText message);
    void warning(const std::string& file, int line, int field, TText message);
    // A file that could not be read at all (a failing disk, a folder in its
    // place): an error at its line 1 with the failure's message, and the
    // file is remembered as one whose content is unknown.
    void unreadable(const std::string& file, const std::string& failure);
    bool could_not_read(const std::string& file) const;

    // Puts the diagnostics in the order of the files as ranked, then of
    // their lines and fields; of those at one place, the first made first.
    void sort(const std::vector<std::string>& file_order);

    const std::vector<TDiagnostic>& diagnostics() const noexcept { return diagnostics_; }
    int errors() const noexcept { return errors_; }
    int warnings() const noexcept { return warnings_; }

    int files_checked = 0;

private:
    std::vector<TDiagnostic> diagnostics_;
    std::vector<std::string> unreadable_;
    int errors_ = 0;
    int warnings_ = 0;
};

// Short helpers for the numbers and texts that messages quote.
std::string num(long long value);
// An 8-bit text of a file as UTF-8, in quotes; control characters are
// shown as their visible marks (U+2400 on). Of a long text, the first 80
// characters are quoted, then "…".
std::string quoted(std::string_view ansi_text);
// The whole text so, without the quotes: every name of a file, and every
// text of one, that a message or the report's place shows goes through it.
std::string visible_text(std::string_view ansi_text);

}  // namespace content_check
