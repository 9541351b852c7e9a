// Entering a content folder, and filling one from a copy of the sample.

#include "runtime/exceptions.h"
#include "save/save_refusal.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"
#include "ui/program/content_folder_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

// Gives the text of a ContentFolderError, or "" when the action ends without one. An exception of
// another type is not caught here and fails the test.
std::string message_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const ui::ContentFolderError& e) {
        return e.what();
    }
    return "";
}

class ContentFolderFilesTest : public ::testing::Test {
protected:
    ContentFolderFilesTest() {
        fs::create_directories("sample");
        write_file("sample/items_file.prf", "2\r\nsample items\r\n");
        // The length is given because the bytes hold a zero, where a plain literal would end.
        write_file("sample/map01.prf", std::string("\x01\x02\x00\xff", 4));
        fs::create_directories("game");
    }

    // Declared before sample_, so that the relative name "sample" is resolved inside the working
    // folder. The path need not exist yet: the constructor's body creates it afterwards.
    test_support::WorkingFolder folder_;
    const fs::path sample_ = fs::absolute("sample");
};

TEST_F(ContentFolderFilesTest, EnteringAFolderMakesItTheCurrentOne) {
    // Resolved before entering, since afterwards "game" would mean a folder inside itself.
    const fs::path game = fs::absolute("game");
    ui::enter_content_folder("game", sample_);
    EXPECT_EQ(fs::current_path(), game);
}

TEST_F(ContentFolderFilesTest, RefusesWhatIsNoFolderAndTheSampleItself) {
    write_file("notes.txt", "");
    fs::create_directories("sample/inner");
    const fs::path before = fs::current_path();
    EXPECT_EQ(message_of([&] { ui::enter_content_folder("missing", sample_); }), "Папка «missing» не найдена.");
    EXPECT_EQ(message_of([&] { ui::enter_content_folder("notes.txt", sample_); }), "«notes.txt» — это не папка.");
    EXPECT_NE(message_of([&] { ui::enter_content_folder("sample", sample_); }).find("установленный пример"),
              std::string::npos);
    // A folder inside the sample is refused as well as the sample's own top folder.
    EXPECT_NE(message_of([&] { ui::enter_content_folder("sample/inner", sample_); }), "");
    EXPECT_EQ(fs::current_path(), before);
}

// A program working in the installed sample (started there, as root it
// could write it) refuses every save before it touches anything, naming
// the sample and how to copy it; anywhere else it saves.
TEST_F(ContentFolderFilesTest, InTheInstalledSampleEverySaveIsRefused) {
    // The refusal holds beyond the call that sets it, so it is lifted however this test ends and
    // cannot reach the saves of a later one.
    struct RefusalCleared {
        ~RefusalCleared() { runtime::refuse_every_save({}); }
    } cleared;
    // Tries a save of two files and returns the refusal's text, or "" when the save went through.
    // In the sample the first file exists and the second does not, so both overwriting and
    // creating are tried.
    const auto save_message = [] {
        try {
            runtime::TSaveTransaction save;
            save.add_file("items_file.prf", "0\r\n");
            save.add_file("items_name_file.prf", "");
            save.commit();
        } catch (const runtime::ERefused& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    fs::create_directories("sample/inner");
    const fs::path game = fs::absolute("game");
    for (const char* inside : {"sample", "sample/inner"}) {
        SCOPED_TRACE(inside);
        // Built from the full path, because the round before has left the current folder inside
        // the sample.
        fs::current_path(folder_.path() + "/" + inside);
        ui::refuse_saves_in_installed_sample(sample_);
        const std::string message = save_message();
        // Both rounds expect the sample's top folder in the message, also when the program works
        // in "sample/inner".
        EXPECT_TRUE(message.starts_with("Сохранение отменено: папка «" + fs::canonical(sample_).string() +
                                        "» — установленный пример содержимого, его не изменяют."))
            << message;
        EXPECT_NE(message.find("--choose-folder"), std::string::npos) << message;
        EXPECT_NE(message.find("«Скопировать в эту папку пример содержимого»"), std::string::npos) << message;
        // Lifted between rounds, so that the second cannot pass on the refusal the first has set.
        runtime::refuse_every_save({});
    }
    // The refused saves must have neither changed the old file, nor created the new one, nor begun
    // a backup folder.
    fs::current_path(folder_.path());
    EXPECT_EQ(read_file("sample/items_file.prf"), "2\r\nsample items\r\n");
    EXPECT_FALSE(fs::exists("sample/items_name_file.prf"));
    EXPECT_FALSE(fs::exists("sample/.backup"));

    fs::current_path(game);
    // No refusal is left from the loop, so the save below shows that this call sets none for an
    // ordinary folder.
    ui::refuse_saves_in_installed_sample(sample_);
    EXPECT_EQ(save_message(), "");
    EXPECT_EQ(read_file("items_file.prf"), "0\r\n");
    fs::current_path(folder_.path());
}

TEST_F(ContentFolderFilesTest, CopiesTheSampleByteForByteAndKeepsFilesTheFolderHas) {
    // The folder already has one of the sample's two files, hence one kept and one copied.
    write_file("game/items_file.prf", "1\r\nmy own items\r\n");
    const ui::SampleCopy copy = ui::copy_sample_into(sample_, "game");
    EXPECT_EQ(copy.copied, 1);
    EXPECT_EQ(copy.kept, 1);
    EXPECT_EQ(read_file("game/items_file.prf"), "1\r\nmy own items\r\n");
    EXPECT_EQ(read_file("game/map01.prf"), std::string("\x01\x02\x00\xff", 4));
    EXPECT_EQ(read_file("sample/items_file.prf"), "2\r\nsample items\r\n");
}

TEST_F(ContentFolderFilesTest, CopyFailuresNameWhatFailed) {
    EXPECT_EQ(message_of([&] { ui::copy_sample_into("no-sample", "game"); }),
              "Пример содержимого не найден: «no-sample».");
    // The missing target is not created on the way. Both files would fail, and the message names
    // the first one tried.
    EXPECT_EQ(message_of([&] { ui::copy_sample_into(sample_, "missing"); }),
              "Не удалось создать файл «missing/items_file.prf»: не найдено.");
    EXPECT_NE(message_of([&] { ui::copy_sample_into(sample_, "sample"); }), "");
    EXPECT_FALSE(fs::exists("missing"));
}

}  // namespace
