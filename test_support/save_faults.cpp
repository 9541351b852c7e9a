#include "save_faults.h"

#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "save/save_names.h"
#include "save/state_folder.h"
#include "save/save_transaction.h"
#include "working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace test_support {

namespace {

// Contents over 60 bytes are cut and their full size given, to keep failure messages readable.
std::string shown(const FolderContents& contents) {
    std::string text;
    for (const auto& [name, bytes] : contents) {
        text += "  " + name + ": ";
        text += bytes.size() <= 60 ? bytes : bytes.substr(0, 60) + "... (" + std::to_string(bytes.size()) + " bytes)";
        text += "\n";
    }
    return text;
}

struct SaveRun {
    std::optional<std::string> failure;  // the message, when the save failed
    bool plain_message = false;          // the platform's message alone
    FolderContents after_save, after_recovery;
};

// What a failure message tells the user about the files, which the folder
// must bear out after the recovery that the next start runs.
enum class Claim {
    NothingChanged,    // the platform's message alone, or "no file was changed"
    NewAfterRecovery,  // the save completes at the next start, or every file is new already
    Unsaid,
};

Claim claim_of(const SaveRun& run) {
    const std::string& message = *run.failure;
    const auto says = [&](const char* words) { return message.find(words) != std::string::npos; };
    if (run.plain_message) return Claim::NothingChanged;
    const bool unchanged = says("Ни один файл не изменён") || says("No file was changed");
    const bool completed = says("завершит сохранение") || says("заменены новыми") || says("заменён новым");
    if (unchanged == completed) return Claim::Unsaid;
    return unchanged ? Claim::NothingChanged : Claim::NewAfterRecovery;
}

// EInOutError is caught on its own because its error code is needed to rebuild the platform's
// message. If the text equals that message exactly, the save added nothing of its own, and the
// caller then holds it to having changed no file.
SaveRun run_save(const std::function<void()>& save) {
    SaveRun run;
    try {
        save();
    } catch (const runtime::EInOutError& e) {
        run.failure = e.what();
        run.plain_message = run.failure == runtime::io_error_message(e.error_code());
    } catch (const runtime::Exception& e) {
        run.failure = e.what();
    }
    return run;
}

}  // namespace

namespace {

// The backups in a backups folder, listed under `shown` and named by their
// file whatever their moment: a backup counts as part of a save's outcome.
void add_backups(const fs::path& folder, const std::string& shown, FolderContents& contents) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        const std::string bytes = entry.is_regular_file() ? read_file(entry.path().string()) : "<not a file>";
        if (runtime::is_backup_name(name)) name = std::string(runtime::backed_up_file_of(name)) + ".YYYYMMDD-HHMMSS";
        contents[shown + "/" + name] += bytes;
    }
}

}  // namespace

FolderContents folder_contents() {
    FolderContents contents;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory()) contents[name] = "<folder>";
        else contents[name] = read_file(name);
    }
    // A backups folder with nothing in it keeps nothing: one that a failed
    // save made and could not remove is no part of its outcome.
    const std::string backups(runtime::kBackupFolderName);
    if (contents.count(backups) && contents[backups] == "<folder>" && fs::is_empty(backups)) contents.erase(backups);
    if (contents.count(backups) && contents[backups] == "<folder>") add_backups(backups, backups, contents);
    const fs::path state_backups =
        fs::path(runtime::state_folder_of(runtime::working_folder_identity())) / runtime::kBackupFolderName;
    std::error_code no_state_folder;
    if (fs::is_directory(state_backups, no_state_folder) && !fs::is_empty(state_backups))
        add_backups(state_backups, "<state folder>/" + backups, contents);
    return contents;
}

FolderContents backups_in_folder() {
    FolderContents backups;
    const std::string folder(runtime::kBackupFolderName);
    if (!fs::is_directory(folder)) return backups;
    for (const auto& entry : fs::directory_iterator(folder))
        backups[entry.path().filename().string()] = read_file(entry.path().string());
    return backups;
}

FolderContents visible_files(const FolderContents& contents) {
    FolderContents visible;
    for (const auto& [name, bytes] : contents)
        if (name != runtime::kSaveJournalName && !runtime::is_save_work_name(fs::path(name).filename().string()))
            visible[name] = bytes;
    // A backups folder that holds only a save's work keeps nothing.
    const std::string backups(runtime::kBackupFolderName);
    const auto inside = visible.lower_bound(backups + "/");
    if (visible.count(backups) && (inside == visible.end() || !inside->first.starts_with(backups + "/")))
        visible.erase(backups);
    return visible;
}

namespace {

// A fresh folder for one run of the save, with no state folder: a removed
// test folder's device and inode, which the next may get, find none left.
class RunFolder {
public:
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(runtime::state_folder_of(runtime::working_folder_identity()), ignored);
    }

private:
    WorkingFolder folder_;
};

}  // namespace

SaveFaultFigures check_save_under_every_fault(const std::function<void()>& prepare, const std::function<void()>& save,
                                              std::initializer_list<int> errors) {
    SaveFaultFigures figures;
    FolderContents old_files, new_files;
    std::vector<runtime::FileFault> faults;
    {
        RunFolder folder;
        prepare();
        old_files = folder_contents();
        runtime::FileFaultScope counting;
        save();
        new_files = folder_contents();
        for (runtime::FileOperation operation : runtime::kAllFileOperations) figures.operations += counting.count(operation);
        faults = runtime::every_file_fault(counting, errors);
    }
    EXPECT_NE(old_files, new_files) << "the save changes nothing: no test";

    for (const runtime::FileFault& fault : faults) {
        SCOPED_TRACE(runtime::describe(fault));
        RunFolder folder;
        prepare();
        SaveRun run;
        {
            runtime::FileFaultScope inject(fault);
            run = run_save(save);
            if (!inject.fired()) continue;  // the save took another road this time
        }
        ++figures.runs;
        run.after_save = folder_contents();
        if (run.failure) ++figures.failed;
        if (!run.failure) {
            EXPECT_EQ(run.after_save, new_files) << "reported no failure, but the folder holds:\n" << shown(run.after_save);
        }
        if (run.plain_message) {
            EXPECT_EQ(visible_files(run.after_save), visible_files(old_files))
                << "\"" << *run.failure << "\" says nothing changed, but the folder holds:\n" << shown(run.after_save);
        }
        try {
            runtime::finish_interrupted_saves();
        } catch (const runtime::Exception& e) {
            ADD_FAILURE() << "the recovery failed: " << e.what();
        }
        run.after_recovery = folder_contents();
        if (run.after_recovery == old_files) ++figures.kept_old;
        else if (run.after_recovery == new_files) ++figures.completed_new;
        else
            ADD_FAILURE() << "after \"" << run.failure.value_or("no failure") << "\" and the recovery the folder holds:\n"
                          << shown(run.after_recovery) << "old files:\n" << shown(old_files) << "new files:\n"
                          << shown(new_files);
        if (!run.failure) continue;
        switch (claim_of(run)) {
        case Claim::NothingChanged:
            EXPECT_EQ(run.after_recovery, old_files) << "\"" << *run.failure << "\" says no file changed";
            break;
        case Claim::NewAfterRecovery:
            EXPECT_EQ(run.after_recovery, new_files) << "\"" << *run.failure << "\" says the save is done or will be";
            break;
        case Claim::Unsaid: ADD_FAILURE() << "\"" << *run.failure << "\" does not say what became of the files"; break;
        }
    }
    return figures;
}

}  // namespace test_support
