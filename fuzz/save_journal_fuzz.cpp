// The journal of an interrupted save, and the recovery that a start or a
// load runs on it, in the scratch folder. The input is the journal's bytes,
// then up to three contents that wait under the names its entries give.
//
// Checked:
// - a journal that parses writes a text that parses into the same journal,
//   and that text is a fixed point;
// - bytes that are no journal are refused (ERefused) and nothing in the
//   folder changes, the journal included;
// - a recovery that succeeds leaves no journal and no piece of a save's
//   work; one of a prepared save leaves every target as it was; one of a
//   committed save, whose names are all distinct, leaves every target with
//   the content that waited for it.
//
// Recovery acts on the names a journal gives. Only journals whose names
// stay in the scratch folder are recovered here (a name leading elsewhere
// would let the fuzzer remove or replace files outside it).
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "save/folder_lock.h"
#include "save/save_journal.h"
#include "save/save_names.h"
#include "save/save_recovery.h"

#include <climits>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using runtime::SaveJournal;

constexpr std::string_view kOldBytes = "old\r\n";

bool same_journal(const SaveJournal& a, const SaveJournal& b) {
    if (a.state != b.state || a.entries.size() != b.entries.size()) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const auto &x = a.entries[i], &y = b.entries[i];
        if (x.road != y.road || x.name != y.name || x.content != y.content || x.target != y.target) return false;
    }
    return true;
}

// The name as the file calls see it (up to a NUL byte) names a file of the
// working folder itself.
bool stays_in_folder(const std::string& name) {
    const std::string seen = name.c_str();
    return seen.find('/') == std::string::npos && seen != "." && seen != "..";
}

bool stays_in_folder(const SaveJournal& journal) {
    for (const auto& entry : journal.entries)
        if ((!entry.content.empty() && !stays_in_folder(entry.content)) || !stays_in_folder(entry.target)) return false;
    return true;
}

bool names_distinct(const SaveJournal& journal) {
    std::set<std::string> names;
    std::size_t kept = 0;
    for (const auto& entry : journal.entries) {
        names.insert(entry.target.c_str());
        ++kept;
        if (!entry.content.empty()) {
            names.insert(entry.content.c_str());
            ++kept;
        }
    }
    return names.size() == kept;
}

std::map<std::string, std::string> folder_files() {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator("."))
        if (entry.is_regular_file()) files[entry.path().filename()] = fuzz::read_file(entry.path().filename());
    return files;
}

void check_no_work_left() {
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename();
        fuzz::check(name != runtime::kSaveJournalName, "a recovery that succeeded left its journal");
        fuzz::check(!runtime::is_save_work_name(name), "a recovery that succeeded left a piece of a save's work");
    }
}

void check_text_round_trip(const SaveJournal& journal) {
    const std::string text = runtime::journal_text(journal);
    const auto again = runtime::parse_journal(text);
    fuzz::check(again && same_journal(*again, journal), "a journal reads back otherwise from its text");
    fuzz::check(runtime::journal_text(*again) == text, "a journal's text is no fixed point");
}

// A name under which the layout may put a file: one the folder can hold,
// and neither the journal nor a piece of a save's work.
bool plain_file_name(const std::string& name) {
    const std::string seen = name.c_str();
    return !seen.empty() && seen.size() <= NAME_MAX && seen != runtime::kSaveJournalName &&
           !runtime::is_save_work_name(seen);
}

// The targets, and the contents that wait for them, as the journal names them.
void lay_out_files(const SaveJournal& journal, const std::vector<std::string_view>& contents) {
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
        const auto& entry = journal.entries[i];
        if (plain_file_name(entry.target) && !fs::exists(entry.target.c_str()))
            fuzz::write_file(entry.target.c_str(), kOldBytes);
        const std::string seen_content = entry.content.c_str();
        if (!seen_content.empty() && seen_content.size() <= NAME_MAX && seen_content != runtime::kSaveJournalName &&
            !contents.empty()) {
            const std::string_view waiting = contents[i % contents.size()];
            if (!waiting.empty()) fuzz::write_file(seen_content, waiting);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_files(fuzz::as_text(data, size), 4);
    const auto journal = runtime::parse_journal(parts[0]);
    if (journal) check_text_round_trip(*journal);
    if (journal && !stays_in_folder(*journal)) return 0;

    fuzz::enter_empty_scratch_folder();
    fuzz::write_file(std::string(runtime::kSaveJournalName), parts[0]);
    if (journal) lay_out_files(*journal, {parts.begin() + 1, parts.end()});
    const auto before = folder_files();
    try {
        const runtime::FolderLock lock;
        runtime::recover_interrupted_save(lock);
    } catch (const runtime::ERefused&) {
        fuzz::check(!journal, "a journal that parses was refused");
        fuzz::check(folder_files() == before, "a refused journal changed the folder");
        return 0;
    } catch (const runtime::EInOutError&) {
        fuzz::check(fs::exists(runtime::kSaveJournalName), "a recovery that failed lost its journal");
        return 0;
    }
    fuzz::check(journal.has_value(), "bytes that are no journal were recovered");
    check_no_work_left();
    if (!names_distinct(*journal)) return 0;
    for (std::size_t i = 0; i < journal->entries.size(); ++i) {
        const auto& entry = journal->entries[i];
        const std::string target = entry.target.c_str();
        if (!plain_file_name(target)) continue;
        const std::string now = fuzz::read_file(target);
        if (journal->state == SaveJournal::State::Prepared) {
            fuzz::check(now == before.at(target), "undoing a prepared save changed a target");
        } else if (!entry.content.empty() && before.count(entry.content.c_str())) {
            fuzz::check(now == before.at(entry.content.c_str()), "a committed save's target lacks its content");
        }
    }
    return 0;
}
