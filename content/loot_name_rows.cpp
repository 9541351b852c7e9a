#include "loot_name_rows.h"

#include "runtime/exceptions.h"
#include "save/save_transaction.h"
#include "runtime/text_file.h"
#include "table_files/table_file.h"

#include <stdexcept>

namespace content {

std::array<std::string, TNameRows::kRows> TNameRows::filled_with_marks() {
    std::array<std::string, kRows> rows;
    rows.fill("!");
    return rows;
}

const std::string& TNameRows::name(int row) const {
    if (row < 1 || row > kRows) throw std::out_of_range("name row " + std::to_string(row) + " does not exist");
    return names_[static_cast<std::size_t>(row - 1)];
}

void TNameRows::set_name(int row, std::string text) {
    if (row < 1 || row > kRows) throw std::out_of_range("name row " + std::to_string(row) + " does not exist");
    names_[static_cast<std::size_t>(row - 1)] = std::move(text);
}

void TNameRows::read_name_rows() {
    table_files::TNameList lines(kRowsRead);
    table_files::read_names(kLootNamesFile, lines, kRowsRead);
    for (int row = 1; row <= kRowsRead; ++row) set_name(row, lines.name(row));
}

void TNameRows::apply_name_rows(TLootTable& loots, const std::function<void()>& show_names) const {
    table_files::TNameList applied(kRowsApplied);
    for (int row = 1; row <= kRowsApplied; ++row) applied.set_name(row, name(row));
    std::string content = table_files::names_file_text(applied, kRowsApplied);

    for (int k = 1; k <= kRowsApplied; ++k) loots.set_loot_name(k, applied.name(k));
    if (show_names) show_names();

    // The copy is replaced only where one was made before: opening it for
    // reading fails when it is missing. Its lines are not read: a copy
    // that git left with conflict marks is replaced too.
    runtime::TextFileReader{kLootNamesCopyFile, runtime::ConflictMarks::Read};
    runtime::TSaveTransaction save;
    save.add_file(kLootNamesCopyFile, std::move(content));
    runtime::naming_files(runtime::FileUse::Save, {kLootNamesCopyFile}, [&] { save.commit(); });
}

}  // namespace content
