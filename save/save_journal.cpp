#include "save_journal.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"
#include "runtime/file_descriptor.h"
#include "save_names.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

constexpr std::string_view kFirstLine = "save journal 1\n";
constexpr std::string_view kLastLine = "end\n";

const std::string journal_name{kSaveJournalName};

// A field that may hold any byte: its length, a colon, the bytes.
void append_field(std::string& text, std::string_view field) {
    text += std::to_string(field.size());
    text += ':';
    text += field;
}

class JournalParser {
public:
    explicit JournalParser(std::string_view text) : rest_(text) {}

    bool take(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }
    bool at_end() const { return rest_.empty(); }

    std::optional<std::string> field() {
        std::size_t size = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), size);
        if (error != std::errc() || end == rest_.data()) return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        if (!take(":") || rest_.size() < size) return std::nullopt;
        std::string value(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return value;
    }

private:
    std::string_view rest_;
};

std::string read_whole(const std::string& path) {
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_NOFOLLOW));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = file_calls::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) raise_io_error_from_errno(errno);
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

std::string journal_text(const SaveJournal& journal) {
    std::string text(kFirstLine);
    text += journal.state == SaveJournal::State::Committed ? "committed\n" : "prepared\n";
    for (const auto& entry : journal.entries) {
        text += entry.road == SaveJournal::Road::InPlace ? "in-place " : "rename ";
        append_field(text, entry.name);
        text += ' ';
        append_field(text, entry.content);
        text += ' ';
        append_field(text, entry.target);
        text += '\n';
    }
    text += kLastLine;
    return text;
}

std::optional<SaveJournal> parse_journal(std::string_view text) {
    JournalParser parser(text);
    SaveJournal journal;
    if (!parser.take(kFirstLine)) return std::nullopt;
    if (parser.take("committed\n")) journal.state = SaveJournal::State::Committed;
    else if (parser.take("prepared\n")) journal.state = SaveJournal::State::Prepared;
    else return std::nullopt;
    for (;;) {
        if (parser.take(kLastLine)) return parser.at_end() ? std::optional(journal) : std::nullopt;
        SaveJournal::Entry entry;
        if (parser.take("in-place ")) entry.road = SaveJournal::Road::InPlace;
        else if (!parser.take("rename ")) return std::nullopt;
        auto name = parser.field();
        if (!name || !parser.take(" ")) return std::nullopt;
        auto content = parser.field();
        if (!content || !parser.take(" ")) return std::nullopt;
        auto target = parser.field();
        if (!target || target->empty() || !parser.take("\n")) return std::nullopt;
        entry.name = std::move(*name);
        entry.content = std::move(*content);
        entry.target = std::move(*target);
        journal.entries.push_back(std::move(entry));
    }
}

bool write_journal(const SaveJournal& journal, const std::string& token, int working_folder_fd,
                   bool may_be_refused) {
    const std::string next = save_work_name(token, "journal");
    FileDescriptor fd(file_calls::open(next.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
    if (!fd.is_open()) {
        if (may_be_refused && (errno == EACCES || errno == EPERM)) return false;
        raise_io_error_from_errno(errno);
    }
    int error = file_calls::write_all_at(fd.get(), journal_text(journal), 0);
    if (!error && file_calls::fsync(fd.get()) != 0) error = errno;
    if (const int close_error = fd.close_checked(); !error) error = close_error;
    if (!error && file_calls::rename(next.c_str(), journal_name.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(next.c_str());
        raise_io_error_from_errno(error);
    }
    if (working_folder_fd >= 0 && file_calls::fsync_folder(working_folder_fd) != 0) raise_io_error_from_errno(errno);
    return true;
}

std::optional<SaveJournal> read_journal() {
    struct stat info {};
    if (::lstat(journal_name.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        raise_io_error_from_errno(errno);
    }
    auto journal = parse_journal(read_whole(journal_name));
    if (!journal) {
        throw ERefused("Файл «" + journal_name +
                       "» в рабочей папке повреждён: это журнал прерванного сохранения, и по нему нельзя понять, "
                       "какие файлы оно успело заменить. Проверьте файлы программы и удалите этот файл.");
    }
    return journal;
}

void remove_journal() {
    if (file_calls::unlink(journal_name.c_str()) != 0 && errno != ENOENT) raise_io_error_from_errno(errno);
}

}  // namespace runtime
