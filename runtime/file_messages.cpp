/*
 * Turns an exception into the text shown to the user. shown_message keeps the exception's own
 * message and asks line_about_files for a second line, which comes from file_failure_line for
 * EInOutError, from not_an_integer_line for EConvertError, and is empty for other types. An empty
 * string means "nothing to add" along this whole path, and the message then stays alone. File
 * names arrive as Windows-1251 bytes and are converted as they enter the UTF-8 text. The folder is
 * looked up when the line is built, not when the failure happened.
 */
#include "file_messages.h"

#include "code_page.h"
#include "file_origins.h"

#include <filesystem>
#include <system_error>

namespace runtime {

namespace {

// name must still be in its 8-bit form, because ansi_to_utf8 and file_origin both take it so;
// folder goes into the text as it is. Only code 2 adds the origin sentence.
std::string read_failure_line(int error_code, const std::string& name, const std::string& folder) {
    const std::string file = "Файл «" + ansi_to_utf8(name) + "»";
    switch (error_code) {
    case 2: {
        std::string line = file + " не найден в папке «" + folder + "».";
        if (const std::string origin = file_origin(name); !origin.empty()) line += " " + origin;
        return line;
    }
    case 3:
        return file + " в папке «" + folder +
               "» не открыт: такого имени там быть не может (оно слишком длинное, или папки больше нет).";
    case 4:
        return file + " в папке «" + folder +
               "» не прочитан: открыто слишком много файлов. Закройте лишние программы и повторите.";
    case 5:
        return file + " в папке «" + folder + "» не прочитан: нет доступа. Проверьте права на файл и на папку.";
    default: return file + " в папке «" + folder + "» прочитать не удалось.";
    }
}

// Why a save failed, when the code says it.
std::string save_failure_reason(int error_code) {
    // Each reason brings its own leading ": ", and the caller puts the full stop after it. A code
    // without a reason, such as 22, therefore gives "не сохранён." with no stray colon.
    switch (error_code) {
    case 3: return ": такого имени там быть не может, или папки больше нет";
    case 4: return ": открыто слишком много файлов";
    case 5: return ": нет права записи в файл или в папку";
    case 112: return ": на диске нет места";
    default: return "";
    }
}

// Expects at least one name, which file_failure_line ensures; with none, the plural wording would
// surround an empty list.
std::string save_failure_line(int error_code, const std::vector<std::string>& names, const std::string& folder) {
    const bool one = names.size() == 1;
    return std::string(one ? "Файл " : "Файлы ") + quoted_file_list(names) + " в папке «" + folder + "» " +
           (one ? "не сохранён" : "не сохранены") + save_failure_reason(error_code) + ". Ни один файл не изменён.";
}

}  // namespace

std::string quoted_file_list(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator is chosen before the name is added: three names give «a», «b» и «c», two
        // give «a» и «b», and a single name gets none.
        if (i > 0) list += i + 1 == names.size() ? " и " : ", ";
        list += "«" + ansi_to_utf8(names[i]) + "»";
    }
    return list;
}

std::string working_folder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // The error_code overload of current_path reports failure without throwing, so a vanished
    // folder does not replace the failure being described with another one. The words returned
    // here fit between the quotes that callers put around the folder.
    if (error) return "рабочая папка";
    return folder.string();
}

std::string wrong_content_line(const std::string& file_name, const std::string& what_it_should_hold) {
    std::string line = "Файл «" + ansi_to_utf8(file_name) + "» в папке «" + working_folder() + "» — не " +
                       what_it_should_hold + ".";
    if (const std::string origin = file_origin(file_name); !origin.empty()) line += " " + origin;
    return line;
}

std::string file_failure_line(FileUse use, int error_code, const std::vector<std::string>& file_names) {
    // Must come first, since front() on an empty vector is undefined. A read reports only the
    // first name, a save the whole list.
    if (file_names.empty()) return {};
    const std::string folder = working_folder();
    switch (use) {
    case FileUse::Read: return read_failure_line(error_code, file_names.front(), folder);
    case FileUse::Save: return save_failure_line(error_code, file_names, folder);
    case FileUse::None: break;
    }
    return {};
}

std::string not_an_integer_line(const TReadPlace& place) {
    if (place.file_name.empty()) return {};
    std::string line = "Файл «" + ansi_to_utf8(place.file_name) + "» в папке «" + working_folder() + "», строка " +
                       std::to_string(place.line);
    switch (place.value) {
    case TReadPlace::Value::Count: return line + ": здесь должно быть целое число — число записей в файле.";
    case TReadPlace::Value::Field: line += ", поле " + std::to_string(place.index); break;
    case TReadPlace::Value::Cell: line += ", клетка " + std::to_string(place.index); break;
    case TReadPlace::Value::Line: break;
    }
    if (place.past_end_of_file) return line + ": здесь должно быть целое число, а файл кончается раньше этой строки.";
    return line + ": здесь должно быть целое число.";
}

namespace {

// The line about the files or the place of a failure, if it concerns any.
std::string line_about_files(const std::exception& failure) {
    if (const auto* io = dynamic_cast<const EInOutError*>(&failure))
        return file_failure_line(io->use(), io->error_code(), io->file_names());
    if (const auto* conversion = dynamic_cast<const EConvertError*>(&failure))
        return not_an_integer_line(conversion->place());
    return {};
}

}  // namespace

std::string shown_message(const std::exception& failure) {
    std::string message = failure.what();
    // Tested before any lookup, so a message of several lines comes back unchanged. Only the
    // joined text passes through visible_message; the early returns give what() as it is.
    if (message.find('\n') != std::string::npos) return message;
    const std::string line = line_about_files(failure);
    if (line.empty()) return message;
    return visible_message(message + "\n" + line);
}

}  // namespace runtime
