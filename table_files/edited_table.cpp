/*
 * Keeps a record table and its name lists in step with their files. A Load marks every file as
 * loading, runs the caller's steps and marks them loaded only if none threw; a save asks that same
 * guard before it writes. Both end by keeping the texts a save would write, and matches_files
 * compares memory with these. The reads also note where a Load stopped, which a refused save then
 * explains to the user.
 */
#include "edited_table.h"

#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "save/save_transaction.h"
#include "table_file.h"

#include <exception>

namespace table_files {

namespace {

std::vector<TNameList> make_name_lists(const TTableLayout& layout) {
    std::vector<TNameList> lists;
    for (const auto& file : layout.names_files) lists.emplace_back(file.capacity);
    return lists;
}

}  // namespace

// Members are initialised in the order the class declares them, so records and names read the
// layout before layout_ takes it over; declaring layout_ above them would leave them a moved-from
// layout.
TEditedTable::TEditedTable(TTableLayout layout)
    : records(layout.capacity, layout.width), names(make_name_lists(layout)), layout_(std::move(layout)) {}

// With fixed_lines 0 and 12 records this gives 12, with fixed_lines 5 it gives 5. The first case
// needs the count to be current, so a Load reads the records before such a list.
int TEditedTable::lines_of(const TNamesFile& file) const {
    return file.fixed_lines > 0 ? file.fixed_lines : count();
}

void TEditedTable::load(const std::function<void()>& steps) {
    runtime::finish_interrupted_saves();
    guard_.loading(layout_.records_file);
    for (const auto& file : layout_.names_files) guard_.loading(file.file_name);
    load_stopped_at_.clear();
    load_stop_message_.clear();
    // An exception from a step skips everything below: the files stay marked as loading, and
    // files_as_known_ keeps its earlier value.
    steps();
    guard_.loaded(layout_.records_file);
    for (const auto& file : layout_.names_files) guard_.loaded(file.file_name);
    files_as_known_ = written_texts();
}

namespace {

// Runs one read of a Load, remembering the file at which it stopped.
template <class Read>
void read_step(const std::string& file_name, std::string& stopped_at, std::string& message, Read read) {
    try {
        read();
    } catch (const std::exception& e) {
        stopped_at = file_name;
        message = e.what();
        // Rethrown so that load() ends here too; the note only serves the message of a later
        // refused save.
        throw;
    }
}

}  // namespace

void TEditedTable::read_records() {
    read_step(layout_.records_file, load_stopped_at_, load_stop_message_,
              [&] { read_table(layout_.records_file, records); });
}

void TEditedTable::read_names(std::size_t list) {
    const TNamesFile& file = layout_.names_files.at(list);
    read_step(file.file_name, load_stopped_at_, load_stop_message_,
              [&] { table_files::read_names(file.file_name, names[list], lines_of(file)); });
}

void TEditedTable::store(const TRecordValues& values, StoreOrder order) {
    const auto store_texts = [&] {
        for (std::size_t list = 0; list < values.texts.size() && list < names.size(); ++list)
            if (values.texts[list]) names[list].set_name(current, *values.texts[list]);
    };
    // Texts stored first stay stored when a field then fails; with FieldsFirst the same failure
    // leaves the names untouched.
    if (order == StoreOrder::TextsFirst) store_texts();
    store_fields(records, current, values.fields);
    if (order == StoreOrder::FieldsFirst) store_texts();
}

std::string TEditedTable::how_to_provide(const std::string& file_name) const {
    for (const auto& file : layout_.names_files)
        if (file.file_name == file_name && !file.how_to_provide.empty()) return file.how_to_provide;
    return "Исправьте этот файл или создайте его (подойдёт и пустой файл).";
}

void TEditedTable::refuse_save(const std::string& file_name) const {
    std::string why;
    // The file where the Load stopped may differ from the one being refused. No such file means
    // that no Load ran or that it failed outside the two reads.
    if (!load_stopped_at_.empty()) {
        why = " Последняя загрузка остановилась на файле " + runtime::ansi_to_utf8(load_stopped_at_) + " (" +
              load_stop_message_ + "), поэтому данные загружены не полностью. " +
              how_to_provide(load_stopped_at_) + " Затем нажмите «Загрузить» снова.";
    } else {
        why = " Сначала загрузите их кнопкой «Загрузить».";
    }
    throw runtime::ERefused("Сохранение отменено: файл " + runtime::ansi_to_utf8(file_name) +
                            " содержит данные, которые ещё не загружены полностью, и они были бы потеряны." +
                            why);
}

void TEditedTable::check_save_allowed() const {
    if (guard_.would_lose_data(layout_.records_file, TSaveGuard::FileKind::RecordTable))
        refuse_save(layout_.records_file);
    for (const auto& file : layout_.names_files)
        if (file.written && guard_.would_lose_data(file.file_name, TSaveGuard::FileKind::Lines))
            refuse_save(file.file_name);
}

// The order and the `written` filter must match the list of names in write_files, which pairs
// names and texts by index.
std::vector<std::string> TEditedTable::written_texts() const {
    std::vector<std::string> texts{table_file_text(records, layout_.fields_written)};
    for (std::size_t list = 0; list < layout_.names_files.size(); ++list) {
        const TNamesFile& file = layout_.names_files[list];
        if (file.written) texts.push_back(names_file_text(names[list], lines_of(file)));
    }
    return texts;
}

bool TEditedTable::matches_files() const { return files_as_known_ && *files_as_known_ == written_texts(); }

void TEditedTable::write_files() {
    check_save_allowed();
    std::vector<std::string> saved{layout_.records_file};
    for (const auto& file : layout_.names_files)
        if (file.written) saved.push_back(file.file_name);
    std::vector<std::string> texts = written_texts();
    runtime::TSaveTransaction save;
    for (std::size_t file = 0; file < saved.size(); ++file) save.add_file(saved[file], texts[file]);
    runtime::naming_files(runtime::FileUse::Save, saved, [&] { save.commit(); });
    // What is on disk now came from memory: later saves may replace it.
    for (const std::string& file : saved) guard_.loaded(file);
    // Reached only when the commit did not throw, so a failed save leaves the remembered texts as
    // they were.
    files_as_known_ = std::move(texts);
}

std::int32_t TEditedTable::add_record() {
    // With capacity 50, a count of 49 gives record 50 and a count of 50 is refused. Records are
    // numbered from 1, so the new count is also the new record's number.
    if (count() >= layout_.capacity || count() < 0)
        throw runtime::ERefused("В таблице уже " + std::to_string(count()) + " " + layout_.record_noun +
                                ", больше она не вмещает. Новая запись не добавлена.");
    const std::int32_t added = count() + 1;
    records.set_count(added);
    return added;
}

}  // namespace table_files
