/*
 * Keeps one question for the whole process and puts a list of changed files to it, or throws the
 * refusal when none is set. changed_lines builds the lines about the files that the question text,
 * the refusal and both exceptions begin with. It converts the names to UTF-8 for display, while
 * the exceptions keep the list as given.
 */
#include "save_conflicts.h"

#include "runtime/code_page.h"

namespace runtime {

namespace {

TConflictQuestion& question() {
    static TConflictQuestion set;
    return set;
}

// The lines are joined without a final line break, so the texts appended to them start with their
// own.
std::string changed_lines(const std::vector<std::string>& changed_files) {
    std::string lines;
    for (const std::string& name : changed_files) {
        if (!lines.empty()) lines += "\n";
        lines += "Файл «" + ansi_to_utf8(name) + "» изменён другой программой после загрузки.";
    }
    return lines;
}

}  // namespace

TConflictQuestion set_save_conflict_question(TConflictQuestion new_question) {
    TConflictQuestion previous = std::move(question());
    // The move leaves the stored function in an unspecified state, so this assignment has to
    // follow it.
    question() = std::move(new_question);
    return previous;
}

std::string save_conflict_question_text(const std::vector<std::string>& changed_files) {
    const bool one = changed_files.size() == 1;
    return changed_lines(changed_files) + "\n«" + kReplaceCaption + "» — записать ваши изменения поверх; " +
           (one ? "его версия останется" : "их версии останутся") + " в резервной копии.\n«" + kLoadAgainCaption +
           "» — ничего не записывать и загрузить " + (one ? "файл" : "файлы") +
           " заново; ваши несохранённые изменения пропадут.\n«" + kCancelCaption +
           "» — ничего не записывать и вернуться к вашим изменениям.";
}

std::string save_conflict_refusal(const std::vector<std::string>& changed_files) {
    return changed_lines(changed_files) +
           "\nНичего не записано, чтобы не потерять изменения другой программы. Загрузите файлы заново и повторите "
           "свои изменения.";
}

// The base is built before the member, so changed_lines reads the list before it is moved away.
ELoadAgain::ELoadAgain(std::vector<std::string> changed_files)
    : Exception(changed_lines(changed_files)), changed_files_(std::move(changed_files)) {}

ESaveCancelled::ESaveCancelled(std::vector<std::string> changed_files)
    : Exception(changed_lines(changed_files)), changed_files_(std::move(changed_files)) {}

TConflictAnswer ask_about_changed_files(const std::vector<std::string>& changed_files) {
    // Calling an empty std::function would throw std::bad_function_call instead of this message.
    if (!question()) throw ERefused(save_conflict_refusal(changed_files));
    return question()(changed_files);
}

}  // namespace runtime
