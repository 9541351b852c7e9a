#pragma once
// What the loot editor's window tests share: both windows started, in a
// folder of their own, and small fixture files.

#include "loot_editor/main_form.h"
#include "loot_editor/names_form.h"
#include "runtime/code_page.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace loot_editor::testing {

namespace user = ui::testing;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;

// Windows-1251 bytes of a UTF-8 literal.
inline std::string ansi(std::string_view utf8) { return runtime::utf8_to_ansi(utf8); }

// The 41 written fields of a loot: name number, then item and chance of
// the pairs given (the others 0,0), each followed by a comma.
inline std::string loot_line(int name, std::vector<std::pair<int, int>> pairs = {}) {
    pairs.resize(20);
    std::string line = std::to_string(name) + ",";
    for (const auto& [item, chance] : pairs) line += std::to_string(item) + "," + std::to_string(chance) + ",";
    return line;
}

inline const std::vector<std::string> kItemNames{"Меч", "Топор", "Щит", "Шлем", "Кольцо"};
inline const std::vector<std::string> kLootNames{"Волк", "Разбойник", "Сундук", "Логово"};

// Five items, four loot names and three loots: the wolf's, the bandit's and
// the chest's, whose third pair is item 100 (an empty item name).
inline std::string three_loots() {
    return crlf({"3", loot_line(1, {{1, 50}, {5, 10}}), loot_line(2, {{2, 30}}),
                 loot_line(3, {{3, 100}, {4, 5}, {100, 1}})});
}

inline void write_names_file(const std::string& file, const std::vector<std::string>& names) {
    std::string bytes;
    for (const auto& name : names) bytes += ansi(name) + "\r\n";
    write_file(file, bytes);
}

inline void write_fixture() {
    write_names_file("items_name_file.prf", kItemNames);
    write_names_file("loot_name_file.prf", kLootNames);
    write_file("loot_file.prf", three_loots());
}

class LootWindows : public ::testing::Test {
protected:
    // Starts the program: the main window with its creation, and its
    // names window made already, hidden (the program makes it on its first
    // opening, which NamesWindowOfTheProgram tests).
    void start() {
        form = std::make_unique<TForm1>();
        form2 = std::make_unique<TForm2>(*form);
        form->show();
    }
    void start_with_fixture() {
        write_fixture();
        start();
    }

    QStringList list_entries() const { return user::entries(form->ListBox1); }

    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> form2;
};

}  // namespace loot_editor::testing
