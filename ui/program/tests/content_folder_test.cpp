// The content folder chooser of a program started from its menu entry,
// answered as the user would: typing a folder, ticking the sample choice,
// Enter, Escape.

#include "test_support/working_folder.h"
#include "ui/program/content_folder.h"
#include "ui/program/content_folder_dialog.h"
#include "ui/testing/window_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;
using DialogAnswer = std::function<void(QFileDialog&)>;

// Answers the folder dialogs the program shows, one answer each, in turn.
// A dialog beyond the answers is cancelled, so a test never hangs.
class DialogAnswers {
public:
    // A modal dialog keeps the test inside the call that shows it, so the answers come from a
    // timer that looks for an open dialog every 10 ms.
    explicit DialogAnswers(std::vector<DialogAnswer> answers) : answers_(std::move(answers)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer_open_dialog(); });
        timer_.start();
    }
    int dialogs_seen() const noexcept { return seen_; }
    const std::vector<QString>& proposed_folders() const noexcept { return proposed_; }

private:
    void answer_open_dialog() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool()) return;
        // Marked before the answer runs, so that a later tick that finds the same dialog still
        // open does not answer it twice. A new dialog starts without the mark.
        dialog->setProperty("answered", true);
        proposed_.push_back(dialog->directory().absolutePath());
        EXPECT_EQ(dialog->windowTitle(), ui::content_folder_dialog_title());
        // Counted before the answer runs. With two answers given, a third dialog gets index 2 and
        // is rejected.
        const std::size_t index = static_cast<std::size_t>(seen_++);
        if (index < answers_.size())
            answers_[index](*dialog);
        else
            dialog->reject();
    }

    std::vector<DialogAnswer> answers_;
    QTimer timer_;
    int seen_ = 0;
    std::vector<QString> proposed_;
};

// Makes an answer that types `folder` and presses Enter. A click toggles the box, so `copy_sample`
// means ticked only because the box starts unticked.
DialogAnswer choose(const QString& folder, bool copy_sample) {
    return [=](QFileDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(ui::copy_sample_box_name());
        ASSERT_NE(box, nullptr);
        if (copy_sample) ui::testing::click_at(box, box->rect().center());
        // The object name of the name field in Qt's own file dialog; a native dialog of the
        // desktop has no such child.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // The typed name replaces whatever the field proposes.
        name->selectAll();
        QTest::keyClicks(name, folder);
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
}

DialogAnswer press_escape() {
    return [](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
}

class ContentFolderChooserTest : public ::testing::Test {
protected:
    ContentFolderChooserTest() {
        // Has to come before the first use of the settings, remember_content_folder below
        // included, so that the tests read and write them in the working folder and not in the
        // user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder_.path()) + "/config");
        fs::create_directories("sample");
        write_file("sample/items_file.prf", "2\r\nsample items\r\n");
        write_file("sample/mobs_file.prf", "0\r\n");
        fs::create_directories("game");
        write_file("game/items_file.prf", "1\r\nmy own items\r\n");
        ui::remember_content_folder(QString::fromStdString(folder_.path()));
    }
    // A test may end inside the folder it chose; this steps out before the members, folder_ among
    // them, are destroyed.
    ~ContentFolderChooserTest() override { fs::current_path(folder_.path()); }

    // Gives no value when a folder was entered and the program goes on, or the exit code to end
    // with, which is 0 after a cancel.
    std::optional<int> start_from_menu() { return ui::choose_content_folder(sample_); }

    test_support::WorkingFolder folder_;
    const fs::path sample_ = fs::absolute("sample");
    const QString game_ = QDir(QStringLiteral("game")).absolutePath();
    ui::testing::MessageRecorder messages_;
};

TEST_F(ContentFolderChooserTest, AChosenFolderFilledFromTheSampleKeepsItsFilesAndIsProposedNextTime) {
    {
        // The inner block ends this timer before the second set of answers starts. Otherwise this
        // one, out of answers, could reject the next dialog first.
        DialogAnswers answers({choose(QStringLiteral("game"), true)});
        EXPECT_EQ(start_from_menu(), std::nullopt);
        EXPECT_EQ(answers.dialogs_seen(), 1);
    }
    EXPECT_EQ(QDir::currentPath(), game_);
    // The names are relative, so these reads also rest on "game" being the current folder now.
    EXPECT_EQ(read_file("items_file.prf"), "1\r\nmy own items\r\n");
    EXPECT_EQ(read_file("mobs_file.prf"), "0\r\n");
    EXPECT_EQ(ui::last_content_folder(), game_);
    EXPECT_TRUE(messages_.errors().isEmpty()) << messages_.take_errors().toStdString();

    // Steps out of "game", so that proposing it again can come only from the remembered folder.
    fs::current_path(folder_.path());
    DialogAnswers answers({press_escape()});
    EXPECT_EQ(start_from_menu(), 0);
    ASSERT_EQ(answers.proposed_folders().size(), 1u);
    EXPECT_EQ(answers.proposed_folders()[0], game_);
    EXPECT_EQ(fs::current_path(), fs::path(folder_.path()));
    EXPECT_FALSE(fs::exists("config/QtProject.conf")) << "the dialog keeps its history out of the user's settings";
    // Shows that the settings went to the path set in the fixture, without which the check above
    // would prove little.
    EXPECT_TRUE(fs::exists("config/rpg-content-tools/rpg-content-tools.conf"));
}

TEST_F(ContentFolderChooserTest, TheSampleItselfIsRefusedAndAskedAgainUntilCancelled) {
    DialogAnswers answers({choose(QStringLiteral("sample"), false), press_escape()});
    EXPECT_EQ(start_from_menu(), 0);
    EXPECT_EQ(answers.dialogs_seen(), 2);
    // The second dialog opens at the folder just refused, not at the remembered one.
    EXPECT_EQ(answers.proposed_folders().back(), QDir(QStringLiteral("sample")).absolutePath());
    EXPECT_TRUE(messages_.take_errors().contains(QStringLiteral("установленный пример")));
    EXPECT_EQ(fs::current_path(), fs::path(folder_.path()));
    EXPECT_EQ(read_file("sample/items_file.prf"), "2\r\nsample items\r\n");
    // A refused folder is not remembered: the one set by the fixture still stands.
    EXPECT_EQ(ui::last_content_folder(), QString::fromStdString(folder_.path()));
}

}  // namespace
