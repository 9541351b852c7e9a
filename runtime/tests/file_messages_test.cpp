/*
 * Checks the Russian texts a user reads about content files: the origin sentences looked up by
 * name, with and without a sample folder, and the lines shown_message adds to I/O errors and to
 * integer errors. The larger tests walk tables of cases and print the row that failed. The sample
 * folder is shared by the whole process, so a test that sets it clears it again, and the other
 * tests count on it being empty. The WorkingFolder fixture supplies the path that the expected
 * messages contain.
 */
#include "runtime/exceptions.h"
#include "runtime/file_messages.h"
#include "runtime/file_origins.h"
#include "runtime/text_file.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// Where each content file comes from, by its name as the programs open it;
// the numbered map files carry their map number into the text.
TEST(FileOrigin, NamesTheProgramOrTheWayToMakeTheFile) {
    // The expected text is only a beginning, so a row may stop where the rest is of no interest.
    // The first row runs to the full stop right after the bracket, which shows that no sample part
    // follows. The map rows fix what counts as the number: "map001.prf" gives "01" with its zero,
    // "map0.prf" gives an empty number and is still accepted, while "map1.prf" lacks the zero of
    // the prefix and is unknown.
    const struct {
        const char* name;
        const char* origin_begins;  // empty: no content file
    } cases[] = {
        {"items_file.prf", "Его пишет «Редактор предметов» (кнопка «+» или «Сохранить»)."},
        {"items_name_file.prf", "Его пишет «Редактор предметов»"},
        {"loot_file.prf", "Его пишет «Редактор добычи»"},
        {"loot_name_file.prf", "Его не пишет ни одна программа: создайте его в текстовом редакторе"},
        {"loot_name_file.cer", "Его пишет кнопка «OK» окна «Редактор названий» программы «Редактор добычи», но только поверх"},
        {"mobs_file.prf", "Его пишет «Редактор монстров»"},
        {"mobs_name_file.prf", "Его пишет «Редактор монстров»"},
        {"quest_attr.prf", "Его пишет «Редактор заданий»"},
        {"quest_name.prf", "Его пишет «Редактор заданий»"},
        {"quest_tip.prf", "Его пишет «Редактор заданий»"},
        {"decor_block.bmp", "Это лист плиток декораций, его не пишет ни одна программа: нарисуйте свой (один ряд плиток"},
        {"map01.prf", "Его пишет «Редактор декораций карт» (кнопка «Сохранить» при номере карты «1»)."},
        {"map001.prf", "Его пишет «Редактор декораций карт» (кнопка «Сохранить» при номере карты «01»)"},
        {"map0.prf", "Его пишет «Редактор декораций карт» (кнопка «Сохранить» при номере карты «»)"},
        {"dec_map07.prf", "Его пишет «Редактор декораций карт» (кнопка «Сохранить» при номере карты «7»)"},
        {"mobs_map_file012.prf", "Его пишет «Редактор точек появления монстров» (кнопка «Сохранить» при номере карты «12»)"},
        {"map0\xC0.prf", "Его пишет «Редактор декораций карт» (кнопка «Сохранить» при номере карты «А»)"},  // Windows-1251
        {"map01.txt", ""},
        {"map1.prf", ""},
        {"mobs_map_file.prf", ""},
        {"ITEMS_FILE.PRF", ""},
        {"notes.txt", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string origin = runtime::file_origin(c.name);
        EXPECT_TRUE(origin.starts_with(c.origin_begins)) << c.name << ": " << origin;
        // Needed beside the check above, because each string starts with the empty one: a name
        // that should be unknown would pass there with whatever origin it got.
        EXPECT_EQ(origin.empty(), std::string(c.origin_begins).empty()) << c.name;
    }
}

// Walks the table itself, so a row added later is tested without a change here.
TEST(FileOrigin, EveryContentFileHasOne) {
    for (const runtime::TFileOrigin& file : runtime::content_files()) {
        // A numbered row needs some number to form a name: "map0", "1" and ".prf" make
        // "map01.prf".
        const std::string name = std::string(file.name_before_map_number) + (file.numbered ? "1" : "") +
                                 std::string(file.name_after_map_number);
        // Both states are tried because the sample parts and their placeholders reach the text
        // only when a folder is set.
        for (const char* sample : {"", "/usr/share/rpg-content-tools/sample"}) {
            runtime::set_sample_folder(sample);
            const std::string origin = runtime::file_origin(name);
            EXPECT_FALSE(origin.empty()) << name;
            // A brace left in the text would mean a placeholder that origin_text does not fill,
            // such as a misspelt one. The sample path used here holds none of these characters
            // itself.
            EXPECT_EQ(origin.find_first_of("{}[]"), std::string::npos) << origin;
        }
        // The expectations above do not stop the test when they fail, so this reset is reached and
        // the next row starts without a sample.
        runtime::set_sample_folder({});
    }
}

// Where the sample content is found, the messages point to it: its folder
// for the files a program writes, and for the tile sheet a command that
// copies the sample's, its paths quoted for the shell where they need it.
TEST(FileOrigin, PointsToTheSampleWhereThereIsOne) {
    // Clears the folder in its destructor, so the setting ends with the block even when an
    // exception leaves it early.
    struct SampleFolder {
        explicit SampleFolder(std::string folder) { runtime::set_sample_folder(std::move(folder)); }
        ~SampleFolder() { runtime::set_sample_folder({}); }
    };
    test_support::WorkingFolder folder;
    // The copy command ends with the working folder, whose path comes from the fixture. The
    // expected word is therefore built here, with quotes when the path holds a blank.
    const std::string in_shell = folder.path().find_first_of(" '") == std::string::npos ? folder.path() + "/"
                                                                                         : "'" + folder.path() + "/'";
    {
        SampleFolder sample("/usr/share/rpg-content-tools/sample");
        // Compared whole, to show the sample part standing between the closing bracket and the
        // full stop.
        EXPECT_EQ(runtime::file_origin("quest_tip.prf"),
                  "Его пишет «Редактор заданий» (кнопка «+» или «Сохранить»); образец — в папке "
                  "«/usr/share/rpg-content-tools/sample».");
        // The number in the text is that of the file asked for, 3, while the sample is said to be
        // of map 1: the template has that 1 fixed.
        EXPECT_EQ(runtime::file_origin("dec_map03.prf"),
                  "Его пишет «Редактор декораций карт» (кнопка «Сохранить» при номере карты «3»); образец карты 1 — "
                  "в папке «/usr/share/rpg-content-tools/sample».");
        // Only the beginning is compared; it reaches past the command to show that the alternative
        // of drawing one's own sheet still follows it.
        EXPECT_TRUE(runtime::file_origin("decor_block.bmp")
                        .starts_with("Это лист плиток декораций, его не пишет ни одна программа: скопируйте лист "
                                     "примера командой cp /usr/share/rpg-content-tools/sample/decor_block.bmp " +
                                     in_shell + " или нарисуйте свой ("))
            << runtime::file_origin("decor_block.bmp");
    }
    {
        // The path has both a blank and a single quote. The doubled backslash in the expected text
        // is C++ spelling; the shell sees '\'' in the middle of the word.
        SampleFolder sample("/home/d/It's mine/sample");
        EXPECT_NE(runtime::file_origin("decor_block.bmp").find("cp '/home/d/It'\\''s mine/sample/decor_block.bmp' "),
                  std::string::npos)
            << runtime::file_origin("decor_block.bmp");
    }
    // Both blocks have ended and cleared the folder, so the sample part of this row must be gone
    // again.
    EXPECT_EQ(runtime::file_origin("loot_name_file.cer").find("образец"), std::string::npos);
}

std::string shown(const std::exception& failure) { return runtime::shown_message(failure); }

// The line a failure gains, and the failures that gain none.
TEST(ShownMessage, AddsTheLineAboutTheFilesOnlyToAPlatformMessage) {
    test_support::WorkingFolder folder;
    // Stands apart because the expected messages put it in different places: after the verb for a
    // missing file, before it for the other failures.
    const std::string in_folder = " в папке «" + folder.path() + "»";
    using runtime::EInOutError;
    using runtime::FileUse;
    const EInOutError not_found(2);
    // Each failure wraps a plain error together with the use and the file names, and the whole
    // message is compared. The code alone decides the first line, while the second depends on the
    // use as well: code 5 speaks of access for a read and of the right to write for a save. An
    // origin sentence follows only for a missing file that file_origin knows, so "notes.txt" gets
    // none. Several names change the wording to the plural, and a message that has a second line
    // already gains no other.
    const struct {
        const char* what;
        EInOutError failure;
        std::string message;
    } cases[] = {
        {"a missing file", EInOutError(not_found, FileUse::Read, {"quest_tip.prf"}),
         "File not found\nФайл «quest_tip.prf» не найден" + in_folder +
             ". Его пишет «Редактор заданий» (кнопка «+» или «Сохранить»)."},
        {"a missing file of no program", EInOutError(not_found, FileUse::Read, {"notes.txt"}),
         "File not found\nФайл «notes.txt» не найден" + in_folder + "."},
        {"a file that may not be read", EInOutError(EInOutError(5), FileUse::Read, {"map01.prf"}),
         "File access denied\nФайл «map01.prf»" + in_folder +
             " не прочитан: нет доступа. Проверьте права на файл и на папку."},
        {"a name that cannot be", EInOutError(EInOutError(3), FileUse::Read, {"map0x.prf"}),
         "Invalid filename\nФайл «map0x.prf»" + in_folder +
             " не открыт: такого имени там быть не может (оно слишком длинное, или папки больше нет)."},
        {"too many files open", EInOutError(EInOutError(4), FileUse::Read, {"mobs_file.prf"}),
         "Too many open files\nФайл «mobs_file.prf»" + in_folder +
             " не прочитан: открыто слишком много файлов. Закройте лишние программы и повторите."},
        {"a device error", EInOutError(EInOutError(1117), FileUse::Read, {"mobs_file.prf"}),
         "I/O error 1117\nФайл «mobs_file.prf»" + in_folder + " прочитать не удалось."},
        {"a save of one file", EInOutError(EInOutError(112), FileUse::Save, {"loot_file.prf"}),
         "I/O error 112\nФайл «loot_file.prf»" + in_folder +
             " не сохранён: на диске нет места. Ни один файл не изменён."},
        {"a save of three files", EInOutError(EInOutError(5), FileUse::Save, {"a.prf", "b.prf", "c.prf"}),
         "File access denied\nФайлы «a.prf», «b.prf» и «c.prf»" + in_folder +
             " не сохранены: нет права записи в файл или в папку. Ни один файл не изменён."},
        {"a save that failed otherwise", EInOutError(EInOutError(22), FileUse::Save, {"map01.prf"}),
         "I/O error 22\nФайл «map01.prf»" + in_folder + " не сохранён. Ни один файл не изменён."},
        {"a name in Windows-1251", EInOutError(not_found, FileUse::Read, {"map0\xC0.prf"}),
         "File not found\nФайл «map0А.prf» не найден" + in_folder +
             ". Его пишет «Редактор декораций карт» (кнопка «Сохранить» при номере карты «А»)."},
        // A message that says more already names its files.
        {"a save stopped half-way", EInOutError(EInOutError(112, "I/O error 112\nСохранение прервано: ..."),
                                                FileUse::Save, {"a.prf", "b.prf"}),
         "I/O error 112\nСохранение прервано: ..."},
        {"no file named", EInOutError(112), "I/O error 112"},
    };
    for (const auto& c : cases) EXPECT_EQ(shown(c.failure), c.message) << c.what;
    // An integer error that was given no place is shown with its own text alone.
    EXPECT_EQ(shown(runtime::EConvertError("'x' is not a valid integer value")), "'x' is not a valid integer value");
}

// A text that is not an integer, read from a file, gains a line naming the
// file, the folder and the place in it; one typed into a box or already
// naming its box keeps its message.
TEST(ShownMessage, NamesWhereATextThatIsNoIntegerWasRead) {
    test_support::WorkingFolder folder;
    using runtime::EConvertError;
    using Value = runtime::TReadPlace::Value;
    // The rows derive their failures from this one constant object, so at_value and at_line have
    // to leave it as it is and return a new error.
    const EConvertError x("'x' is not a valid integer value");
    // The common beginning of the expected messages; it ends in a comma and a blank, and each row
    // adds its place in the file.
    const std::string file = "'x' is not a valid integer value\nФайл «items_file.prf» в папке «" + folder.path() + "», ";
    // at_value tells what was being read and its position in the line, at_line adds the file and
    // the line number. Without at_line there is no file to name, so the row with only a field
    // keeps its bare message. The third argument, true, marks a line beyond the file's end and
    // changes the closing words. A text that already names its box stays as it is, even though
    // at_line gave it a file.
    const struct {
        const char* what;
        EConvertError failure;
        std::string message;
    } cases[] = {
        {"a count line", x.at_value(Value::Count).at_line("items_file.prf", 1),
         file + "строка 1: здесь должно быть целое число — число записей в файле."},
        {"a record field", x.at_value(Value::Field, 5).at_line("items_file.prf", 3),
         file + "строка 3, поле 5: здесь должно быть целое число."},
        {"a map cell", x.at_value(Value::Cell, 17).at_line("items_file.prf", 2),
         file + "строка 2, клетка 17: здесь должно быть целое число."},
        {"a line past the end", x.at_value(Value::Cell, 1).at_line("items_file.prf", 6, true),
         file + "строка 6, клетка 1: здесь должно быть целое число, а файл кончается раньше этой строки."},
        {"no place within the line", x.at_line("items_file.prf", 4),
         file + "строка 4: здесь должно быть целое число."},
        {"a name in Windows-1251", x.at_value(Value::Cell, 1).at_line("dec_map0\xC0.prf", 1),
         "'x' is not a valid integer value\nФайл «dec_map0А.prf» в папке «" + folder.path() +
             "», строка 1, клетка 1: здесь должно быть целое число."},
        {"a field of no file", x.at_value(Value::Field, 2), "'x' is not a valid integer value"},
        {"a box named already",
         EConvertError("'x' is not a valid integer value\nПоле «Уровень»: введите целое число.")
             .at_line("items_file.prf", 1),
         "'x' is not a valid integer value\nПоле «Уровень»: введите целое число."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shown(c.failure), c.message) << c.what;
        // The place is kept beside the text and joined to it only by shown_message, so what() must
        // not mention the file.
        EXPECT_EQ(std::string(c.failure.what()).find("Файл"), std::string::npos) << "the first line stays: " << c.what;
    }
}

// The reader names the file it failed at; an operation around it that
// names other files does not rename the failure.
TEST(ShownMessage, TheReaderNamesItsFile) {
    // No file is put into the folder, so opening "loot_file.prf" is bound to fail.
    test_support::WorkingFolder folder;
    try {
        // The outer call names another file and another use on purpose. Constructing the reader is
        // enough to fail, and its error already carries a name when it passes through
        // naming_files.
        runtime::naming_files(runtime::FileUse::Save, {"other.prf"}, [] { runtime::TextFileReader("loot_file.prf"); });
        // Without this line the test would pass when nothing is thrown, as the checks stand in the
        // handler.
        FAIL() << "no failure";
    } catch (const runtime::EInOutError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        // Read and "loot_file.prf" come from the reader; Save or "other.prf" here would mean that
        // the outer call had overwritten them.
        EXPECT_EQ(e.use(), runtime::FileUse::Read);
        EXPECT_EQ(e.file_names(), std::vector<std::string>{"loot_file.prf"});
        // The shown message goes by the reader's file too, including the origin sentence, of which
        // only the beginning is compared.
        EXPECT_TRUE(shown(e).starts_with("File not found\nФайл «loot_file.prf» не найден в папке «" + folder.path() +
                                         "». Его пишет «Редактор добычи»"))
            << shown(e);
    }
}

}  // namespace
