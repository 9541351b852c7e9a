#include "content_folder_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

namespace ui {

namespace {

// Qt's own texts of the dialog in Russian, for as long as it is open; the
// program's windows and message boxes keep theirs.
class RussianQtTexts {
public:
    RussianQtTexts() {
        if (translator_.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installed_ = QCoreApplication::installTranslator(&translator_);
    }
    ~RussianQtTexts() {
        if (installed_) QCoreApplication::removeTranslator(&translator_);
    }
    RussianQtTexts(const RussianQtTexts&) = delete;
    RussianQtTexts& operator=(const RussianQtTexts&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};

// Qt's file dialog keeps its history, places and view in the user's
// QtProject.conf, read when it opens and written when it closes, even on
// "Отмена". For as long as our dialog lives, the user's settings of that
// kind are looked for in a folder of its own that goes with it, and then
// where they were again: the program's own setting is read before the
// dialog opens and written after it closes.
class DialogSettingsKeptOut {
public:
    DialogSettingsKeptOut() : previous_(user_settings_folder()) {
        // Without a folder of its own, a folder where nothing can be made.
        set_user_settings_folder(folder_.isValid() ? folder_.path() : QStringLiteral("/dev/null/settings"));
    }
    ~DialogSettingsKeptOut() { set_user_settings_folder(previous_); }
    DialogSettingsKeptOut(const DialogSettingsKeptOut&) = delete;
    DialogSettingsKeptOut& operator=(const DialogSettingsKeptOut&) = delete;

private:
    // Qt tells the folder only through the file of a settings object.
    static QString user_settings_folder() {
        return QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("folder")).fileName())
            .path();
    }
    static void set_user_settings_folder(const QString& folder) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

    QTemporaryDir folder_;
    QString previous_;
};

}  // namespace

QString content_folder_dialog_title() { return QStringLiteral("Папка с содержимым игры"); }

QString copy_sample_box_name() { return QStringLiteral("copy_sample"); }

std::optional<ChosenFolder> ask_for_content_folder(const QString& proposed, bool sample_available) {
    RussianQtTexts russian;
    DialogSettingsKeptOut settings_kept_out;
    // Qt's own dialog, whatever the desktop: only it can hold the sample choice.
    QFileDialog dialog(nullptr, content_folder_dialog_title(), proposed);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Выбрать"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));

    auto* copy_sample = new QCheckBox(
        QStringLiteral("Скопировать в эту папку пример содержимого (файлы, которые в ней есть, не заменяются)"),
        &dialog);
    copy_sample->setObjectName(copy_sample_box_name());
    copy_sample->setEnabled(sample_available);
    if (!sample_available) copy_sample->setToolTip(QStringLiteral("Пример содержимого не установлен."));
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(copy_sample, grid->rowCount(), 0, 1, grid->columnCount());

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ChosenFolder{dialog.selectedFiles().first(), copy_sample->isChecked()};
}

}  // namespace ui
