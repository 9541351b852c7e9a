/*
 * Builds the texts shown when a save, its recovery or its journal fails. Each function only joins
 * strings and changes nothing, so the caller has to pass facts that already hold: which files were
 * replaced and whether the save can be completed later. Where a failure text is passed in, it
 * forms the first line and the explanation follows on the next. Singular and plural wording
 * follows the size of the list.
 */
#include "save_messages.h"

#include "runtime/code_page.h"
#include "runtime/exceptions.h"

namespace runtime {

namespace {

// Begins with a blank because it is appended to a finished sentence.
const char* const kCompletedLater =
    " Новое содержимое остальных файлов ждёт рядом с ними: программа завершит сохранение при следующем "
    "запуске или загрузке.";

}  // namespace

// Each reason is the tail of a sentence after "потому что", so it starts in lower case and has no
// full stop; both callers add their own punctuation. The empty string serves a value outside the
// enum.
std::string in_place_reason_text(InPlaceReason reason) {
    switch (reason) {
    case InPlaceReason::HardLinks: return "у него есть другие имена (жёсткие ссылки), а замена отделила бы их";
    case InPlaceReason::OwnerOrGroup: return "замена сменила бы его владельца или группу";
    case InPlaceReason::ExtendedAttributes: return "замена потеряла бы его расширенные атрибуты";
    case InPlaceReason::FolderRefusesNewFiles: return "папка не даёт создать в ней новый файл";
    }
    return "";
}

std::string interrupted_save_message(const std::string& failure, const std::vector<std::string>& replaced,
                                     const std::vector<std::string>& not_replaced, bool completed_later) {
    std::string text = failure + "\nСохранение прервано: новыми уже заменены " + quoted_file_list(replaced) +
                       ", ещё не заменены " + quoted_file_list(not_replaced) + ".";
    // The two endings ask opposite things of the user: wait for the program to finish the save, or
    // save again. The second one also states that the folder took no journal, so false fits only
    // that case.
    if (completed_later) return text + kCompletedLater;
    return text + " Завершить его позже не получится (рабочая папка не даёт записать в неё журнал сохранения): "
                  "сохраните ещё раз.";
}

// Says that no file at all was changed, so it fits only when the old content is back and nothing
// else has been replaced.
std::string in_place_undone_message(const std::string& failure, const InPlaceFailure& failing) {
    return failure + "\nФайл «" + ansi_to_utf8(failing.name) + "» переписывается на месте, потому что " +
           in_place_reason_text(failing.reason) + "; записать его не удалось, и прежнее содержимое возвращено. " +
           "Ни один файл не изменён.";
}

// For the case where putting the old content back failed too. Without failing no single file can
// be blamed, and a general sentence takes the place of the name and the reason.
std::string in_place_damaged_message(const std::string& failure, const std::optional<InPlaceFailure>& failing,
                                     const std::vector<std::string>& damaged, bool completed_later) {
    std::string text = failure + "\n";
    if (failing)
        text += "Файл «" + ansi_to_utf8(failing->name) + "» переписывается на месте, потому что " +
                in_place_reason_text(failing->reason) + "; записать его не удалось. ";
    else
        text += "Сохранение не удалось. ";
    // The std::string is needed: the literal and the result of the conditional are both character
    // pointers, which cannot be added.
    text += std::string("Вернуть прежнее содержимое ") + (damaged.size() == 1 ? "файла " : "файлов ") +
            quoted_file_list(damaged) + " тоже не удалось.";
    if (completed_later)
        return text + " Новое содержимое ждёт рядом: программа завершит сохранение при следующем запуске или "
                      "загрузке.";
    return text + " Файлы могут быть испорчены: сохраните ещё раз.";
}

// what is put between "но" and "не удалось", so it has to be a phrase that reads on from one to
// the other, such as a verb in the infinitive. The files already hold their new content here, and
// only the step after that failed.
std::string after_replacement_message(const std::string& failure, const std::vector<std::string>& replaced,
                                      const std::string& what, bool completed_later) {
    std::string text = failure + "\n" + (replaced.size() == 1 ? "Файл " : "Файлы ") + quoted_file_list(replaced) +
                       (replaced.size() == 1 ? " заменён новым" : " заменены новыми") + ", но " + what + " не удалось.";
    if (completed_later) return text + " Программа проверит сохранение при следующем запуске или загрузке.";
    return text + " После сбоя питания на диске может оказаться прежнее содержимое.";
}

std::string unfinished_recovery_message(const std::string& failure, const std::vector<std::string>& replaced,
                                        const std::vector<std::string>& not_replaced) {
    std::string text = failure + "\nПрерванное сохранение не удалось завершить: ";
    // The part about replaced files is dropped when there are none, while the list of those not
    // replaced is printed in either case.
    if (!replaced.empty()) text += "новыми заменены " + quoted_file_list(replaced) + ", ";
    text += "ещё не заменены " + quoted_file_list(not_replaced) +
            ". Пока оно не завершено, файлы не загружаются и не сохраняются; программа попробует снова при "
            "следующем запуске, загрузке или сохранении.";
    return text;
}

// path is converted from the code page here. The messages below about the state folder and the
// journal insert theirs unchanged, so those have to arrive in the encoding of the text.
std::string unchecked_recovery_message(const std::string& failure, const std::string& path) {
    return failure + "\nНе удалось проверить «" + ansi_to_utf8(path) +
           "», где может ждать прерванное сохранение: ничего не завершено и не удалено. Ни один файл не изменён. Пока "
           "это так, файлы не загружаются и не сохраняются; программа попробует снова при следующем запуске, загрузке "
           "или сохранении.";
}

// Takes no failure text: the first line comes from io_error_message(2). Unlike the other recovery
// messages it reports a completed save and tells the user that work can go on.
std::string lost_backups_message(const std::vector<std::string>& backups) {
    const bool one = backups.size() == 1;
    return io_error_message(2) + "\nПрерванное сохранение завершено, но " +
           (one ? "его резервной копии " : "его резервных копий ") + quoted_file_list(backups) +
           " нет: папку резервных копий удалили или заменили, и прежнее содержимое " + (one ? "этого файла" : "этих файлов") +
           " не сохранилось. Файлы сохранены полностью, работу можно продолжать.";
}

// The journal is still there although the save gave up, so the text announces that the save will
// be completed later instead of calling it cancelled.
std::string abandon_failed_message(const std::string& failure) {
    return failure + "\nНи один файл пока не заменён, но журнал сохранения удалить не удалось: новое содержимое ждёт "
                     "рядом с файлами, и программа завершит сохранение при следующем запуске или загрузке.";
}

std::string folder_busy_message(const std::string& failure) {
    return failure + "\nДругая программа сейчас сохраняет файлы в этой папке. Повторите через несколько секунд.";
}

// Has no failure line, since the folder is refused for its owner, its permissions or for being a
// link, not because a call failed.
std::string untrusted_state_folder_message(const std::string& path) {
    return "Папка «" + path +
           "», где программы хранят служебные файлы сохранений, не ваша: её владелец — другой пользователь, в неё "
           "может писать кто-то ещё, или это ссылка. Программа ничего по ней не делала. Пока это так, файлы не "
           "загружаются и не сохраняются: удалите эту папку или сделайте её своей и закрытой для других (chmod 700), "
           "и работа продолжится.";
}

// Stands alone in an ERefused, or after a line with the system error when
// raise_journal_read_failure adds one. It tells the user to delete the file, so it must not be
// used for a journal that may still complete a save.
std::string foreign_journal_message(const std::string& path) {
    return "В рабочей папке найден файл «" + path +
           "», но его записало не прерванное сохранение этой папки, и программа ничего по нему не делала. "
           "Пока он лежит там, файлы не загружаются и не сохраняются; удалите его, и работа продолжится.";
}

// The counterpart for a journal that may well belong to this folder: it promises another try and
// does not suggest deleting the file.
std::string unreadable_journal_message(const std::string& failure, const std::string& path) {
    return failure + "\nЖурнал прерванного сохранения «" + path +
           "» прочитать не удалось. Пока он не прочитан, файлы не загружаются и не сохраняются; программа попробует "
           "снова при следующем запуске, загрузке или сохранении.";
}

std::string backup_failed_message(const std::string& failure, const std::string& name, const std::string& folder) {
    // Only the exact name ".backup" is described as lying beside the file; another folder, even
    // another spelling of the same one, is shown as given. For "/var/b" the text reads "в папку
    // «/var/b»".
    const std::string where = folder == ".backup" ? "в папку «.backup» рядом с ним" : "в папку «" + folder + "»";
    return failure + "\nСохранение отменено: перед первым сохранением файл «" + ansi_to_utf8(name) + "» копируется " +
           where + ", а эту копию записать не удалось. Ни один файл не изменён.";
}

std::string no_room_for_journal_message(const std::string& failure, const std::vector<std::string>& names,
                                        const std::string& state_folder) {
    std::string text = failure + "\nСохранение отменено: рабочая папка не даёт создать в ней новый файл, а " +
                       quoted_file_list(names) +
                       " можно сохранить только вместе с журналом и копиями, по которым сохранение завершится после "
                       "сбоя. ";
    // An empty state_folder means there is no such folder to name; otherwise the text names the
    // one that could not be used.
    if (state_folder.empty()) text += "Папки для них в домашней папке пользователя тоже нет.";
    else text += "Папка «" + state_folder + "» для них тоже недоступна.";
    return text + " Ни один файл не изменён.";
}

}  // namespace runtime
