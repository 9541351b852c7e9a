// The journal of an interrupted save, and the recovery that a start or a
// load runs on it, in the scratch folder. The input is the journal's bytes,
// then up to three contents that wait as the work files of its entries.
//
// Checked:
// - a journal that parses writes a text that parses into the same journal,
//   and that text is a fixed point;
// - bytes that are no journal, or a journal bound to another folder, are
//   refused (ERefused) and nothing in the folder changes, the journal
//   included;
// - a journal that parses is also tried bound to the scratch folder (and,
//   in this build's form, to its targets as laid out), with its targets and
//   work files laid out, once as it stands and once with the lengths and
//   checksums of the laid-out contents; then the recovery either refuses
//   it and changes nothing, or fails and keeps its journal, or succeeds and
//   leaves no journal and no piece of a save's work; one of a prepared save
//   leaves every target as it was, one of a committed save leaves each
//   target as it was or with content of the length and checksum its entry
//   gives.
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "save/folder_lock.h"
#include "save/save_journal.h"
#include "save/save_names.h"
#include "save/save_recovery.h"
#include "save/state_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using runtime::SaveJournal;

constexpr std::string_view kOldBytes = "old\r\n";
constexpr std::size_t kLongestFileName = 255;

bool same_journal(const SaveJournal& a, const SaveJournal& b) {
    if (a.version != b.version || a.folder_device != b.folder_device || a.folder_inode != b.folder_inode ||
        a.folder_path != b.folder_path || a.save != b.save || a.backups != b.backups || a.state != b.state ||
        a.entries.size() != b.entries.size())
        return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const auto &x = a.entries[i], &y = b.entries[i];
        if (x.road != y.road || x.part != y.part || x.size != y.size || x.checksum != y.checksum || x.name != y.name ||
            x.found != y.found)
            return false;
    }
    return true;
}

// This build's journals only: an earlier build's is read, never written.
void check_text_round_trip(const SaveJournal& journal) {
    if (journal.version != SaveJournal::kVersion) return;
    const std::string text = runtime::journal_text(journal);
    const auto again = runtime::parse_journal(text);
    fuzz::check(again && same_journal(*again, journal), "a journal reads back otherwise from its text");
    fuzz::check(runtime::journal_text(*again) == text, "a journal's text is no fixed point");
}

// Every file under the scratch folder, by its path, with its bytes.
std::map<std::string, std::string> folder_files() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator("."))
        if (entry.is_regular_file()) files[entry.path().string()] = fuzz::read_file(entry.path().string());
    return files;
}

void check_no_work_left() {
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        const std::string name = entry.path().filename();
        fuzz::check(name != runtime::kSaveJournalName, "a recovery that succeeded left its journal");
        fuzz::check(!runtime::is_save_work_name(name), "a recovery that succeeded left a piece of a save's work");
    }
}

std::string work_file_of(const SaveJournal& journal, const SaveJournal::Entry& entry) {
    switch (entry.road) {
        case SaveJournal::Road::Rename:
            return runtime::part_work_name(journal.save, entry.part, runtime::WorkKind::NewContent);
        case SaveJournal::Road::InPlace:
            return runtime::part_work_name(journal.save, entry.part, runtime::WorkKind::InPlaceCopy);
        case SaveJournal::Road::Backup:
            return std::string(runtime::kBackupFolderName) + "/" +
                   runtime::part_work_name(journal.save, entry.part, runtime::WorkKind::Backup);
    }
    return {};
}

// The file a name of the scratch folder is, as a save would find it.
std::optional<SaveJournal::FoundFile> found_now(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    const std::string bytes = fuzz::read_file(name);
    return SaveJournal::FoundFile{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                                  bytes.size(), runtime::content_checksum(bytes)};
}

// The targets as they were, and the contents that wait for them.
void lay_out_files(const SaveJournal& journal, const std::vector<std::string_view>& contents) {
    fs::create_directory(runtime::kBackupFolderName);
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
        const auto& entry = journal.entries[i];
        if (entry.name == runtime::kBackupFolderName || entry.name.size() > kLongestFileName) continue;
        if (entry.road != SaveJournal::Road::Backup && !fs::exists(entry.name)) fuzz::write_file(entry.name, kOldBytes);
        if (!contents.empty()) fuzz::write_file(work_file_of(journal, entry), contents[i % contents.size()]);
    }
}

// Runs the recovery; false when it refused the journal or failed.
bool recover_checked(const std::map<std::string, std::string>& before) {
    try {
        const runtime::FolderLock lock;
        runtime::recover_interrupted_save(lock);
        return true;
    } catch (const runtime::ERefused&) {
        fuzz::check(folder_files() == before, "a refused journal changed the folder");
    } catch (const runtime::EInOutError&) {
        fuzz::check(fs::exists(runtime::kSaveJournalName), "a recovery that failed lost its journal");
    }
    return false;
}

void check_targets(const SaveJournal& journal, const std::map<std::string, std::string>& before) {
    for (const auto& entry : journal.entries) {
        if (entry.road == SaveJournal::Road::Backup) continue;
        const std::string path = "./" + entry.name;
        const auto old = before.find(path);
        if (old == before.end()) continue;
        const std::string now = fuzz::read_file(entry.name);
        if (journal.state == SaveJournal::State::Prepared) {
            fuzz::check(now == old->second, "undoing a prepared save changed a target");
        } else {
            fuzz::check(now == old->second || (now.size() == entry.size && runtime::content_checksum(now) == entry.checksum),
                        "completing a committed save put a content of another length or checksum in place");
        }
    }
}

// An earlier build's form of the journal: its folder by device and inode
// alone, no backups line, no found files.
std::string earlier_form_text(const SaveJournal& journal) {
    static const char* const words[] = {"rename ", "in-place ", "backup "};
    std::string text = "save journal 2\nfolder " + std::to_string(journal.folder_device) + " " +
                       std::to_string(journal.folder_inode) + "\nsave " + journal.save + "\n" +
                       (journal.state == SaveJournal::State::Committed ? "committed\n" : "prepared\n");
    for (const auto& entry : journal.entries) {
        char checksum[17];
        std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(entry.checksum));
        text += words[static_cast<int>(entry.road)] + std::to_string(entry.part) + " " + std::to_string(entry.size) +
                " " + checksum + " " + std::to_string(entry.name.size()) + ":" + entry.name + "\n";
    }
    return text + "end\n";
}

// Bound to the scratch folder and, for this build's form, to the files as
// they are laid out.
std::string bound_text(SaveJournal journal) {
    runtime::FolderIdentity here = runtime::working_folder_identity();
    journal.folder_device = here.device;
    journal.folder_inode = here.inode;
    if (journal.version != SaveJournal::kVersion) return earlier_form_text(journal);
    journal.folder_path = std::move(here.path);
    for (auto& entry : journal.entries)
        if (entry.road != SaveJournal::Road::Backup) entry.found = found_now(entry.name);
    return runtime::journal_text(journal);
}

void recover_bound_here(SaveJournal journal, const std::vector<std::string_view>& contents) {
    fuzz::enter_empty_scratch_folder();
    lay_out_files(journal, contents);
    fuzz::write_file(std::string(runtime::kSaveJournalName), bound_text(journal));
    const auto before = folder_files();
    if (!recover_checked(before)) return;
    check_no_work_left();
    check_targets(journal, before);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The recovery also looks in the user's state folder: keep it in the
    // scratch space, where none exists.
    ::setenv("XDG_STATE_HOME", "/nonexistent-fuzz-state", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_files(fuzz::as_text(data, size), 4);
    auto journal = runtime::parse_journal(parts[0]);
    if (journal) check_text_round_trip(*journal);

    // As found: bytes that are no journal, or a journal of another folder.
    fuzz::enter_empty_scratch_folder();
    fuzz::write_file(std::string(runtime::kSaveJournalName), parts[0]);
    const runtime::FolderIdentity folder = runtime::working_folder_identity();
    const bool bound_here = journal && journal->folder_device == folder.device && journal->folder_inode == folder.inode &&
                            (journal->version != SaveJournal::kVersion || journal->folder_path == folder.path);
    if (!bound_here) {
        const auto before = folder_files();
        const bool recovered = recover_checked(before);
        fuzz::check(!recovered, "a journal of no save of this folder was acted on");
        if (!journal) return 0;
    }

    // Bound to this folder, with its files laid out: as the journal gives
    // the contents' lengths and checksums, then with those of the contents
    // that wait, so that a committed save is completed.
    const std::vector<std::string_view> contents(parts.begin() + 1, parts.end());
    recover_bound_here(*journal, contents);
    if (contents.empty()) return 0;
    for (std::size_t i = 0; i < journal->entries.size(); ++i) {
        const std::string_view waiting = contents[i % contents.size()];
        journal->entries[i].size = waiting.size();
        journal->entries[i].checksum = runtime::content_checksum(waiting);
    }
    recover_bound_here(*journal, contents);
    return 0;
}
