/*
 * Turns a save journal into text and back, and keeps that text as one file in a work folder.
 * write_journal puts the output of journal_text into a file named after the save's id and renames
 * it to the journal's name once it is complete. read_journal checks what lies at that name, reads
 * a bounded number of bytes and hands them to parse_journal. The parser moves one JournalParser
 * forward through the text and gives up at the first mismatch; entries_fit_together then checks
 * the entries against each other. Writer and parser share the format, so a change to one needs the
 * same change in the other.
 */
#include "save_journal.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "runtime/file_descriptor.h"
#include "save_messages.h"
#include "save_names.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

constexpr std::string_view kFirstLine = "save journal 3\n";
constexpr std::string_view kEarlierFirstLine = "save journal 2\n";
constexpr std::string_view kLastLine = "end\n";
// A journal of kMostJournalEntries entries with long names stays far below.
constexpr off_t kMostJournalBytes = 64 * 1024;

// The trailing blank is part of the word, and parse_entry takes the same literals. The return
// after the switch serves a value outside the enum.
const char* road_word(SaveJournal::Road road) {
    switch (road) {
    case SaveJournal::Road::Rename: return "rename ";
    case SaveJournal::Road::InPlace: return "in-place ";
    case SaveJournal::Road::Backup: return "backup ";
    }
    return "";
}

// A cursor over text it does not own: rest_ is a view, so the text has to outlive the parser.
// take() moves only on a full match, which lets a caller try alternatives one after another.
// field() may have consumed its length before it fails, so a failure there has to end the parse.
class JournalParser {
public:
    explicit JournalParser(std::string_view text) : rest_(text) {}

    bool take(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    bool at_end() const { return rest_.empty(); }

    // Decimal digits, or 16 hexadecimal ones with base 16; no sign, no blank.
    template <typename Number>
    std::optional<Number> number(int base = 10) {
        Number value{};
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value, base);
        // Overflow is an error too, and rest_ then stays where it was. Reading stops at the first
        // character that is no digit: "12 5" gives 12 and leaves " 5".
        if (error != std::errc() || end == rest_.data()) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    // A field that may hold any byte: its length, a colon, the bytes.
    std::optional<std::string> field() {
        const auto size = number<std::size_t>();
        // "5:a b\nc" gives five bytes, blank and line break included. The length is compared with
        // what is left because substr would quietly return less and remove_prefix past the end is
        // undefined.
        if (!size || !take(":") || rest_.size() < *size) return std::nullopt;
        std::string value(rest_.substr(0, *size));
        rest_.remove_prefix(*size);
        return value;
    }

    // Up to the end of the line, which is taken too.
    std::optional<std::string> word_to_line_end() {
        const auto end = rest_.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        std::string word(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return word;
    }

private:
    std::string_view rest_;
};

std::optional<SaveJournal::FoundFile> parse_found_file(JournalParser& parser) {
    const auto device = parser.number<std::uint64_t>();
    if (!device || !parser.take(":")) return std::nullopt;
    const auto inode = parser.number<std::uint64_t>();
    if (!inode || !parser.take(":")) return std::nullopt;
    const auto size = parser.number<std::uint64_t>();
    if (!size || !parser.take(":")) return std::nullopt;
    const auto checksum = parser.number<std::uint64_t>(16);
    if (!checksum) return std::nullopt;
    return SaveJournal::FoundFile{*device, *inode, *size, *checksum};
}

// Reads one line in the order journal_text writes it: "rename 1 5 00000000000000ff - 5:a.dat"
// gives part 1, size 5, checksum 255, no found file and the name a.dat.
std::optional<SaveJournal::Entry> parse_entry(JournalParser& parser, int version) {
    SaveJournal::Entry entry;
    if (parser.take("rename ")) entry.road = SaveJournal::Road::Rename;
    else if (parser.take("in-place ")) entry.road = SaveJournal::Road::InPlace;
    else if (parser.take("backup ")) entry.road = SaveJournal::Road::Backup;
    else return std::nullopt;
    const auto part = parser.number<unsigned>();
    // Part numbers run from 1 to kMostJournalEntries, so 0 and 65 both end the parse.
    if (!part || *part == 0 || *part > kMostJournalEntries || !parser.take(" ")) return std::nullopt;
    const auto size = parser.number<std::uint64_t>();
    if (!size || !parser.take(" ")) return std::nullopt;
    const auto checksum = parser.number<std::uint64_t>(16);
    if (!checksum || !parser.take(" ")) return std::nullopt;
    // Backup lines and version 2 lines have no found field. A dash leaves entry.found empty and
    // cannot be mistaken for a found file, which begins with a digit.
    if (version == SaveJournal::kVersion && entry.road != SaveJournal::Road::Backup) {
        if (!parser.take("-")) {
            entry.found = parse_found_file(parser);
            if (!entry.found) return std::nullopt;
        }
        if (!parser.take(" ")) return std::nullopt;
    }
    auto name = parser.field();
    if (!name || !parser.take("\n")) return std::nullopt;
    const bool name_fits = entry.road == SaveJournal::Road::Backup ? is_backup_name(*name) : is_bare_file_name(*name);
    if (!name_fits) return std::nullopt;
    entry.part = *part;
    entry.size = *size;
    entry.checksum = *checksum;
    entry.name = std::move(*name);
    return entry;
}

// Each file once, each backup once and with the file of its part; a file
// rewritten in place was found by the save.
bool entries_fit_together(const SaveJournal& journal) {
    // The files are collected in a first pass because a backup line may stand before the line of
    // its file. The map points into journal.entries, which stays unchanged meanwhile.
    std::map<unsigned, const SaveJournal::Entry*> files;
    std::set<std::string> names, backups;
    for (const auto& entry : journal.entries) {
        if (entry.road == SaveJournal::Road::Backup) continue;
        if (!files.emplace(entry.part, &entry).second || !names.insert(entry.name).second) return false;
        if (journal.version == SaveJournal::kVersion && entry.road == SaveJournal::Road::InPlace && !entry.found)
            return false;
    }
    std::set<unsigned> backed_up;
    for (const auto& entry : journal.entries) {
        if (entry.road != SaveJournal::Road::Backup) continue;
        const auto file = files.find(entry.part);
        // A backup of part 2 needs a rename or in-place entry of part 2, and the file name derived
        // from the backup's name has to equal that entry's name.
        if (file == files.end() || backed_up_file_of(entry.name) != file->second->name) return false;
        if (!backed_up.insert(entry.part).second || !backups.insert(entry.name).second) return false;
    }
    return true;
}

std::string hexadecimal(std::uint64_t number) {
    // Sixteen digits and the terminating null: 255 becomes "00000000000000ff". The cast matches
    // %llx where uint64_t is another type of the same width.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(number));
    return text;
}

std::string found_file_text(const std::optional<SaveJournal::FoundFile>& found) {
    if (!found) return "-";
    return std::to_string(found->device) + ":" + std::to_string(found->inode) + ":" + std::to_string(found->size) + ":" +
           hexadecimal(found->checksum);
}

std::string field_text(const std::string& bytes) { return std::to_string(bytes.size()) + ":" + bytes; }

std::string read_limited(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = file_calls::read(fd, buffer, sizeof buffer);
        if (got < 0) raise_io_error_from_errno(errno);
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
        // The file may have grown since its size was checked, so the limit is applied again while
        // reading; at most one buffer more than the limit is kept.
        if (text.size() > static_cast<std::size_t>(kMostJournalBytes)) return text;  // no journal of ours
    }
}

// The error code goes into the exception in both cases; only the advice differs. ELOOP is what
// open with O_NOFOLLOW reports for a symbolic link at the path.
[[noreturn]] void raise_journal_read_failure(int error, const std::string& path) {
    const int code = io_error_code_from_errno(error);
    // A journal this user may not read, or a link, is none of this user's saves.
    if (error == EACCES || error == EPERM || error == ELOOP)
        throw EInOutError(code, io_error_message(code) + "\n" + foreign_journal_message(path));
    throw EInOutError(code, unreadable_journal_message(io_error_message(code), path));
}

std::string journal_path(const std::string& work_folder) {
    return path_in_folder(work_folder, std::string(kSaveJournalName));
}

}  // namespace

// parse_journal takes the result back only if folder_path is absolute, save has the form of a save
// id and there are between 1 and kMostJournalEntries entries that fit together. None of this is
// checked here.
std::string journal_text(const SaveJournal& journal) {
    std::string text(kFirstLine);
    text += "folder " + std::to_string(journal.folder_device) + " " + std::to_string(journal.folder_inode) + " " +
            field_text(journal.folder_path) + "\n";
    text += "save " + journal.save + "\n";
    text += journal.backups == SaveJournal::BackupsPlace::StateFolder ? "backups state\n" : "backups folder\n";
    text += journal.state == SaveJournal::State::Committed ? "committed\n" : "prepared\n";
    for (const auto& entry : journal.entries) {
        text += road_word(entry.road) + std::to_string(entry.part) + " " + std::to_string(entry.size) + " " +
                hexadecimal(entry.checksum) + " ";
        if (entry.road != SaveJournal::Road::Backup) text += found_file_text(entry.found) + " ";
        text += field_text(entry.name) + "\n";
    }
    text += kLastLine;
    return text;
}

std::optional<SaveJournal> parse_journal(std::string_view text) {
    JournalParser parser(text);
    SaveJournal journal;
    // The version read here decides which later fields are expected: version 2 goes from the inode
    // straight to the line end and has no backups line, so its backups keep the default,
    // ContentFolder.
    if (parser.take(kEarlierFirstLine)) journal.version = 2;
    else if (!parser.take(kFirstLine)) return std::nullopt;
    if (!parser.take("folder ")) return std::nullopt;
    const auto device = parser.number<std::uint64_t>();
    if (!device || !parser.take(" ")) return std::nullopt;
    const auto inode = parser.number<std::uint64_t>();
    if (!inode) return std::nullopt;
    if (journal.version == SaveJournal::kVersion) {
        if (!parser.take(" ")) return std::nullopt;
        auto path = parser.field();
        if (!path || path->empty() || path->front() != '/' || path->find('\0') != std::string::npos) return std::nullopt;
        journal.folder_path = std::move(*path);
    }
    if (!parser.take("\n") || !parser.take("save ")) return std::nullopt;
    auto save = parser.word_to_line_end();
    if (!save || !is_save_token(*save)) return std::nullopt;
    journal.folder_device = *device;
    journal.folder_inode = *inode;
    journal.save = std::move(*save);
    if (journal.version == SaveJournal::kVersion) {
        if (parser.take("backups state\n")) journal.backups = SaveJournal::BackupsPlace::StateFolder;
        else if (!parser.take("backups folder\n")) return std::nullopt;
    }
    if (parser.take("committed\n")) journal.state = SaveJournal::State::Committed;
    else if (parser.take("prepared\n")) journal.state = SaveJournal::State::Prepared;
    else return std::nullopt;
    // No entry begins with "end", so the last line cannot be taken for one. A text cut off before
    // it fails in parse_entry, which is how truncation is noticed. The count is tested before
    // parsing: 64 entries followed by the last line pass, a 65th does not.
    while (!parser.take(kLastLine)) {
        if (journal.entries.size() == kMostJournalEntries) return std::nullopt;
        auto entry = parse_entry(parser, journal.version);
        if (!entry) return std::nullopt;
        journal.entries.push_back(std::move(*entry));
    }
    // Bytes after the last line and a journal without entries are refused as well.
    if (!parser.at_end() || journal.entries.empty() || !entries_fit_together(journal)) return std::nullopt;
    return journal;
}

JournalWrite write_journal(const SaveJournal& journal, const std::string& work_folder, bool& placed) {
    // Cleared first, so that an exception before the rename leaves the caller with false.
    placed = false;
    const std::string next = path_in_folder(work_folder, save_work_name(journal.save, "journal"));
    // O_EXCL makes an existing file of this name an error instead of overwriting it. That failure
    // returns or raises before the unlink below, so a file this call did not create is left alone.
    FileDescriptor fd(file_calls::open(next.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
    if (!fd.is_open()) {
        if (errno == EACCES || errno == EPERM) return JournalWrite::Refused;
        raise_io_error_from_errno(errno);
    }
    int error = file_calls::write_all_at(fd.get(), journal_text(journal), 0);
    // The content has to reach the disk before the rename; otherwise a power failure could leave
    // the journal's name on an incomplete text.
    if (!error && file_calls::fsync(fd.get()) != 0) error = errno;
    // The file is closed whether or not an error came before, but a close error counts only when
    // it is the first one.
    if (const int close_error = fd.close_checked(); !error) error = close_error;
    if (!error && file_calls::rename(next.c_str(), journal_path(work_folder).c_str()) != 0) error = errno;
    if (error) {
        // The error was saved in a variable because unlink may change errno. Its own result is
        // ignored, so the first failure is the one reported.
        file_calls::unlink(next.c_str());
        raise_io_error_from_errno(error);
    }
    // Set before the flush: if flush_folder raises, the new journal is already under its name and
    // the caller has to know.
    placed = true;
    flush_folder(work_folder);
    return JournalWrite::Written;
}

std::optional<SaveJournal> read_journal(const std::string& work_folder) {
    const std::string path = journal_path(work_folder);
    struct stat info {};
    // lstat looks at a link itself instead of its target. ENOENT here is the one case that means
    // no journal; a file that vanishes before the open below raises an error.
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        raise_journal_read_failure(errno, path);
    }
    if (!S_ISREG(info.st_mode) || info.st_size > kMostJournalBytes) throw ERefused(foreign_journal_message(path));
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the file's place since lstat. For
    // the same reason the type is tested again through the descriptor, which stays bound to the
    // file actually opened.
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    if (!fd.is_open()) raise_journal_read_failure(errno, path);
    if (::fstat(fd.get(), &info) != 0) raise_journal_read_failure(errno, path);
    if (!S_ISREG(info.st_mode)) throw ERefused(foreign_journal_message(path));
    auto journal = parse_journal(read_limited(fd.get()));
    if (!journal) throw ERefused(foreign_journal_message(path));
    return journal;
}

void remove_journal(const std::string& work_folder) {
    // A journal that is already gone counts as removed, so the call may be repeated.
    if (file_calls::unlink(journal_path(work_folder).c_str()) != 0 && errno != ENOENT) raise_io_error_from_errno(errno);
}

}  // namespace runtime
