/*
 * Sets a second process to work on the test's own folder and checks what is left on disk.
 * run_other_program runs the helper and collects its result; bytes_of takes snapshots of files,
 * which expect_cancel_then_replace compares around two runs of the same save road. File names are
 * relative, so the test must already stand in its working folder.
 */
#include "other_program.h"

#include "test_support/save_faults.h"
#include "test_support/working_folder.h"
#include "window_test.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace ui::testing {

void copy_sample() {
    for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_FOLDER))
        std::filesystem::copy_file(entry.path(), entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

QString other_program() { return QStringLiteral(OTHER_PROGRAM); }

OtherProgramRun run_other_program(const QStringList& arguments) {
    QProcess program;
    program.setWorkingDirectory(QDir::currentPath());
    // Standard error joins standard output, so a failure's message reaches the output field too.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(other_program(), arguments);
    program.waitForFinished(30000);
    // After a crash the exit code means nothing, so -1 stands for it.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAll()).trimmed()};
}

bool wait_until(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

FileBytes bytes_of(const std::vector<std::string>& names) {
    FileBytes bytes;
    for (const std::string& name : names)
        bytes[name] = std::filesystem::exists(name) ? test_support::read_file(name) : std::string();
    return bytes;
}

namespace {

bool backed_up(const std::string& name, const std::string& bytes) {
    // The dot keeps the backups of a.txt apart from those of a file called a.txt2.
    for (const auto& [backup, backup_bytes] : test_support::backups_in_folder())
        if (backup.starts_with(name + ".") && backup_bytes == bytes) return true;
    return false;
}

void expect_asked_about_a_changed_file(const QuestionAnswers& answers) {
    // A wrong count leaves this helper before questions()[0] could read an empty list; the caller
    // still goes on.
    ASSERT_EQ(answers.asked(), 1);
    EXPECT_TRUE(answers.questions()[0].text.startsWith(QStringLiteral("Файл «")));
    EXPECT_TRUE(answers.questions()[0].text.contains(QStringLiteral("» изменён другой программой после загрузки.")));
}

}  // namespace

void expect_cancel_then_replace(const std::vector<std::string>& files, const std::function<void()>& save_road) {
    const FileBytes others = bytes_of(files);
    {
        QuestionAnswers answers({QStringLiteral("Отмена")});
        save_road();
        expect_asked_about_a_changed_file(answers);
        EXPECT_EQ(bytes_of(files), others) << "«Отмена» writes nothing";
    }
    QuestionAnswers answers({QStringLiteral("Заменить")});
    save_road();
    expect_asked_about_a_changed_file(answers);
    const FileBytes saved = bytes_of(files);
    EXPECT_NE(saved, others) << "«Заменить» writes the window's files";
    // A file passes if its bytes did not change, if it was absent or empty before, or if a backup
    // holds its former bytes.
    for (const auto& [name, bytes] : others)
        EXPECT_TRUE(saved.at(name) == bytes || bytes.empty() || backed_up(name, bytes)) << name << " kept no backup";
}

double race_seconds(double by_default) {
    const char* seconds = std::getenv("SAVE_RACE_SECONDS");
    return seconds ? std::atof(seconds) : by_default;
}

}  // namespace ui::testing
