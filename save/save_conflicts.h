#pragma once
// Several programs, one folder: no save replaces unasked a file that
// another program changed after this one saw it (runtime/seen_files.h).
//
// Every save (save_transaction.h) compares each of its files, under the
// folder lock and before it replaces anything, with what this program
// last saw of it. A file whose status (presence, size, modification time,
// device, inode) is as seen is unchanged; one whose status differs is
// read, and the same bytes are no change either (the record is brought up
// to date), nor are the very bytes the save writes, nor is a file that
// went away (no version of another program's is lost by writing it). A
// file with no record is not checked: the save guard of table_files keeps
// a save from replacing data never loaded. A file that changed or appeared
// since it was seen is another program's change, and then the save writes
// nothing at all and asks the question set here, with the folder lock
// released (the user may take a minute; other programs may save
// meanwhile):
//   Replace    the save is tried again and replaces them; each one's
//              version as it is then is kept as a backup first, even when
//              this run backed the file up already. A file that changed
//              once more while the question was open is asked about again.
//   LoadAgain  nothing is written; the save raises ELoadAgain, which the
//              window catches to load the files again.
//   Cancel     nothing is written; the save raises ESaveCancelled, for
//              which the window shows no message.
// With no question set (the content checker, tests of the data side) such
// a save raises ERefused with save_conflict_refusal().
//
// A window layer sets the question once, at start, and catches the two
// exceptions where it runs a handler that may save:
//
//     runtime::set_save_conflict_question([](const std::vector<std::string>& files) {
//         // a box with save_conflict_question_text(files) and the buttons
//         // kReplaceCaption, kLoadAgainCaption, kCancelCaption
//         return runtime::TConflictAnswer::Replace;  // the button pressed
//     });
//
// File names are, as everywhere on the data side, in the programs' 8-bit
// code page; the texts are UTF-8.

#include "runtime/exceptions.h"

#include <functional>
#include <string>
#include <vector>

namespace runtime {

enum class TConflictAnswer { Replace, LoadAgain, Cancel };

using TConflictQuestion = std::function<TConflictAnswer(const std::vector<std::string>& changed_files)>;

// Sets the question for every later save of this process; an empty
// function sets none. Returns the question set before.
TConflictQuestion set_save_conflict_question(TConflictQuestion question);

// The buttons, in the order of TConflictAnswer.
inline constexpr const char* kReplaceCaption = "Заменить";
inline constexpr const char* kLoadAgainCaption = "Загрузить заново";
inline constexpr const char* kCancelCaption = "Отмена";

// "Файл «X» изменён другой программой после загрузки.", one line per
// file, then what each button does.
std::string save_conflict_question_text(const std::vector<std::string>& changed_files);

// The same lines, then a line that says that nothing was written and what
// to do: the message of a save refused with no question set.
std::string save_conflict_refusal(const std::vector<std::string>& changed_files);

// The save wrote nothing: the user chose to load the files again.
class ELoadAgain : public Exception {
public:
    explicit ELoadAgain(std::vector<std::string> changed_files);
    const std::vector<std::string>& changed_files() const noexcept { return changed_files_; }

private:
    std::vector<std::string> changed_files_;
};

// The save wrote nothing: the user cancelled it. No message is shown.
class ESaveCancelled : public Exception {
public:
    explicit ESaveCancelled(std::vector<std::string> changed_files);
    const std::vector<std::string>& changed_files() const noexcept { return changed_files_; }

private:
    std::vector<std::string> changed_files_;
};

// The save transaction's own call: asks the question set, or raises
// ERefused (save_conflict_refusal) when none is set.
TConflictAnswer ask_about_changed_files(const std::vector<std::string>& changed_files);

}  // namespace runtime
