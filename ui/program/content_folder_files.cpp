/*
 * Checks, enters and fills the content folder through std::filesystem and POSIX calls, turning the
 * failures it checks for into ContentFolderError. One containment test on resolved paths is
 * applied in three places: before entering a folder, before copying into it, and when deciding
 * whether this run may save. Copying lists the sample first and then creates each target
 * exclusively, so a file already there is counted as kept.
 */
#include "content_folder_files.h"

#include "save/save_refusal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace ui {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) { return "«" + path.string() + "»"; }

std::string reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return "нет доступа";
    case EROFS: return "папка только для чтения";
    case ENOSPC: return "на диске нет места";
    case ENOENT: return "не найдено";
    default: return "ошибка " + std::to_string(error);
    }
}

// Resolves symbolic links in both paths, then climbs from folder towards the root: for /a/b/c and
// outer /a it compares /a/b/c, /a/b and /a. Whole paths are compared, so /a/sample2 is not inside
// /a/sample. A folder is inside itself; a path that cannot be resolved, such as a missing sample,
// gives false.
bool inside(const fs::path& folder, const fs::path& outer) {
    std::error_code error;
    const fs::path outer_path = fs::canonical(outer, error);
    if (error) return false;
    for (fs::path path = fs::canonical(folder, error); !error; path = path.parent_path()) {
        if (path == outer_path) return true;
        // The root is its own parent; without this the climb would not end.
        if (path == path.parent_path()) break;
    }
    return false;
}

// Writes BYTES into a new file at TARGET; false when TARGET exists.
bool write_new_file(const fs::path& target, const std::string& bytes) {
    // O_EXCL makes the test for an existing file and the creation one step, so a file that another
    // program makes in between is not overwritten. A symbolic link at the target counts as
    // existing too.
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        if (errno == EEXIST) return false;
        throw ContentFolderError("Не удалось создать файл " + quoted(target) + ": " + reason(errno) + ".");
    }
    int error = 0;
    // One write may take fewer bytes than asked: if 6 of 10 are taken, the next call offers the
    // remaining 4. EINTR leaves error at 0, so the same bytes are offered again.
    for (std::size_t written = 0; written < bytes.size() && error == 0;) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno != EINTR) error = errno;
        if (step > 0) written += static_cast<std::size_t>(step);
    }
    // Some file systems report a failed write only at close. An earlier error is kept, as it names
    // the first cause.
    if (::close(descriptor) != 0 && error == 0) error = errno;
    // Reached only for a file created by this call, so the removal cannot take one the folder
    // already had.
    if (error != 0) {
        ::unlink(target.c_str());
        throw ContentFolderError("Не удалось записать файл " + quoted(target) + ": " + reason(error) + ".");
    }
    return true;
}

std::string read_sample_file(const fs::path& source) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw ContentFolderError("Не удалось открыть файл примера " + quoted(source) + ".");
    // The extra parentheses keep this from being read as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ContentFolderError("Не удалось прочитать файл примера " + quoted(source) + ".");
    return bytes;
}

}  // namespace

void enter_content_folder(const fs::path& folder, const fs::path& installed_sample) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) throw ContentFolderError("Папка " + quoted(folder) + " не найдена.");
    if (!fs::is_directory(status)) throw ContentFolderError(quoted(folder) + " — это не папка.");
    if (inside(folder, installed_sample))
        throw ContentFolderError("В папке " + quoted(folder) +
                                 " лежит установленный пример, его не изменяют. Выберите другую папку и "
                                 "скопируйте пример в неё.");
    // Comes last, so that a refusal above leaves the working folder as it was.
    if (::chdir(folder.c_str()) != 0)
        throw ContentFolderError("Не удалось перейти в папку " + quoted(folder) + ": " + reason(errno) + ".");
}

void refuse_saves_in_installed_sample(const fs::path& installed_sample) {
    // Judges the working folder as it is at this call; a later change of folder is not noticed.
    if (!inside(".", installed_sample)) return;
    std::error_code error;
    runtime::refuse_every_save("Сохранение отменено: папка " + quoted(fs::canonical(installed_sample, error)) +
                               " — установленный пример содержимого, его не изменяют. Скопируйте пример в свою "
                               "папку и работайте в ней: запустите программу с параметром --choose-folder (или "
                               "из меню), создайте в окне выбора новую папку и отметьте «Скопировать в эту папку "
                               "пример содержимого».");
}

SampleCopy copy_sample_into(const fs::path& sample, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(sample, error)) throw ContentFolderError("Пример содержимого не найден: " + quoted(sample) + ".");
    if (inside(folder, sample))
        throw ContentFolderError("Пример нельзя копировать в его собственную папку " + quoted(folder) + ".");
    // The list is complete before the first write, and sorted because directory order is
    // unspecified. Subfolders are passed over.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(sample, error))
        if (entry.is_regular_file()) files.push_back(entry.path());
    if (error) throw ContentFolderError("Не удалось прочитать папку примера " + quoted(sample) + ".");
    std::sort(files.begin(), files.end());

    SampleCopy result;
    for (const fs::path& file : files) {
        // The sample file is read before its target is created, so an unreadable one leaves no
        // empty file behind.
        if (write_new_file(folder / file.filename(), read_sample_file(file)))
            ++result.copied;
        else
            ++result.kept;
    }
    return result;
}

}  // namespace ui
