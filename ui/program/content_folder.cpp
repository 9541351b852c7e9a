/*
 * Settles the content folder: proposes a starting folder, runs the folder dialog, fills the chosen
 * folder from the sample if asked, then enters it. A ContentFolderError shows its message and
 * brings the dialog back at the folder just refused. The choice goes into the per-user settings
 * after the folder has been entered, so a refused one does not replace the last good one.
 */
#include "content_folder.h"

#include "content_folder_dialog.h"
#include "content_folder_files.h"
#include "ui/guard.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <system_error>

namespace ui {

namespace fs = std::filesystem;

namespace {

const QString kLastFolderKey = QStringLiteral("content_folder/last");

// ~/.config/rpg-content-tools/rpg-content-tools.conf, shared by the programs.
QSettings suite_settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rpg-content-tools"),
                     QStringLiteral("rpg-content-tools"));
}

fs::path as_path(const QString& folder) { return fs::path(QFile::encodeName(folder).toStdString()); }

QString proposed_folder() {
    // A remembered folder that is gone by now, or none remembered yet, gives way to the home
    // folder.
    const QString last = last_content_folder();
    return !last.isEmpty() && QDir(last).exists() ? last : QDir::homePath();
}

}  // namespace

fs::path installed_sample_folder() {
    std::error_code error;
    // The link leads to the running program's real file, whatever folder or symbolic link it was
    // started from. The empty path returned on failure counts as no sample in
    // choose_content_folder.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path() / CONTENT_TOOLS_SAMPLE_FROM_PROGRAM;
}

std::optional<int> choose_content_folder(const fs::path& installed_sample) {
    std::error_code error;
    const bool sample_available = fs::is_directory(installed_sample, error);
    QString proposed = proposed_folder();
    for (;;) {
        const std::optional<ChosenFolder> chosen = ask_for_content_folder(proposed, sample_available);
        if (!chosen) return 0;
        proposed = chosen->folder;
        try {
            // A failed copy throws before the working folder changes. Files already copied stay,
            // and a second try counts them as kept.
            if (chosen->copy_sample) copy_sample_into(installed_sample, as_path(chosen->folder));
            enter_content_folder(as_path(chosen->folder), installed_sample);
        } catch (const ContentFolderError& e) {
            show_error(QString::fromUtf8(e.what()));
            continue;
        }
        remember_content_folder(QDir(chosen->folder).absolutePath());
        return std::nullopt;
    }
}

QString last_content_folder() { return suite_settings().value(kLastFolderKey).toString(); }

void remember_content_folder(const QString& folder) { suite_settings().setValue(kLastFolderKey, folder); }

}  // namespace ui
