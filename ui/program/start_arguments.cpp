/*
 * Turns the words of a command line into a StartArguments, or throws StartArgumentsError at the
 * first thing it cannot accept. One pass reads the words in turn; rules about the line as a whole
 * are checked after it, so folder and options may come in either order. The usage text follows the
 * same FolderUse split.
 */
#include "start_arguments.h"

namespace ui {

StartArguments parse_start_arguments(const std::vector<std::string>& arguments, FolderUse folder_use) {
    StartArguments result;
    bool options_ended = false;
    bool folder_given = false;
    for (const std::string& argument : arguments) {
        // A lone "-" has size 1 and so passes as a folder name, like any word after "--": {"--",
        // "-game"} gives the folder "-game".
        if (!options_ended && argument.size() > 1 && argument[0] == '-') {
            if (argument == "--")
                options_ended = true;
            else if (argument == "--choose-folder")
                result.choose_folder = true;
            else if (argument == "--quit-after-start")
                result.quit_after_start = true;
            else if (argument == "--help" || argument == "-h")
                result.show_usage = true;
            else
                throw StartArgumentsError("Неизвестный параметр «" + argument + "».");
            // Reading goes on even after --help, so an unknown option behind it still throws.
            continue;
        }
        if (folder_given) throw StartArgumentsError("Укажите одну папку с содержимым, а не несколько.");
        if (argument.empty()) throw StartArgumentsError("Имя папки с содержимым пусто.");
        result.folder = argument;
        folder_given = true;
    }
    // Stands before the pair rule below, so a program without files gives this message even when
    // both are named.
    if (folder_use == FolderUse::NoFiles && (folder_given || result.choose_folder))
        throw StartArgumentsError("Эта программа не читает и не пишет файлов: папка с содержимым ей не нужна.");
    if (folder_given && result.choose_folder)
        throw StartArgumentsError("Укажите папку или --choose-folder, но не то и другое сразу.");
    return result;
}

std::string start_usage(const std::string& command, FolderUse folder_use) {
    if (folder_use == FolderUse::NoFiles)
        return "Запуск:\n"
               "  " + command + "   окно программы (файлов она не читает и не пишет)\n";
    return "Запуск:\n"
           "  " + command + " [ПАПКА]          работать в ПАПКЕ с содержимым (без неё — в текущей папке)\n"
           "  " + command + " --choose-folder  сначала выбрать папку в окне выбора\n";
}

}  // namespace ui
