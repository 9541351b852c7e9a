#include "content_folder.h"

#include "content_folder_dialog.h"
#include "content_folder_files.h"
#include "ui/guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>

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
    const QString last = last_content_folder();
    return !last.isEmpty() && QDir(last).exists() ? last : QDir::homePath();
}

// Asks until the user picks a folder that can be entered, or cancels.
std::optional<int> choose_and_enter(const fs::path& installed_sample) {
    std::error_code error;
    const bool sample_available = fs::is_directory(installed_sample, error);
    QString proposed = proposed_folder();
    for (;;) {
        const std::optional<ChosenFolder> chosen = ask_for_content_folder(proposed, sample_available);
        if (!chosen) return 0;
        proposed = chosen->folder;
        try {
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

}  // namespace

fs::path installed_sample_folder() {
    return as_path(QCoreApplication::applicationDirPath()) / CONTENT_TOOLS_SAMPLE_FROM_PROGRAM;
}

QString last_content_folder() { return suite_settings().value(kLastFolderKey).toString(); }

void remember_content_folder(const QString& folder) { suite_settings().setValue(kLastFolderKey, folder); }

void report_start_failure(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    show_error(text);
}

std::optional<int> enter_content_folder(const StartArguments& arguments, const fs::path& installed_sample) {
    if (arguments.choose_folder) return choose_and_enter(installed_sample);
    if (arguments.folder.empty()) return std::nullopt;
    try {
        enter_content_folder(fs::path(arguments.folder), installed_sample);
    } catch (const ContentFolderError& e) {
        report_start_failure(QString::fromUtf8(e.what()));
        return 1;
    }
    return std::nullopt;
}

}  // namespace ui
