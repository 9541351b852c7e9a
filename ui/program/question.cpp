/*
 * Puts a question to the user through a replaceable answerer and gives back the position of the
 * chosen answer. The answerer is a modal message box until set_question_answerer installs another,
 * and ask calls whichever is current.
 */
#include "question.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace ui {

namespace {

// The answer Escape gives rejects; the first of the others accepts, any
// later one is the destructive choice ("Не сохранять").
QMessageBox::ButtonRole role_of(const TQuestion& question, int answer, int first_other) {
    if (answer == question.escape_answer) return QMessageBox::RejectRole;
    return answer == first_other ? QMessageBox::AcceptRole : QMessageBox::DestructiveRole;
}

int ask_in_message_box(QWidget& window, const TQuestion& question) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), question.text, QMessageBox::NoButton,
                    &window);
    // Keeps Qt from reading the text as rich text if it happens to hold markup characters.
    box.setTextFormat(Qt::PlainText);
    // With three answers and escape_answer 2, first_other is 0 and the roles are accept,
    // destructive, reject.
    const int first_other = question.escape_answer == 0 ? 1 : 0;
    std::vector<QPushButton*> buttons;
    for (int answer = 0; answer < question.answers.size(); ++answer)
        buttons.push_back(box.addButton(question.answers[answer], role_of(question, answer, first_other)));
    // A position outside the answers gives a null button instead of an index past the vector.
    const auto button = [&](int answer) {
        return answer >= 0 && answer < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(answer)]
                                                                         : nullptr;
    };
    box.setDefaultButton(button(question.default_answer));
    box.setEscapeButton(button(question.escape_answer));
    box.exec();
    // The clicked button is matched by pointer because exec's result is no answer position for
    // custom buttons.
    for (std::size_t answer = 0; answer < buttons.size(); ++answer)
        if (box.clickedButton() == buttons[answer]) return static_cast<int>(answer);
    return question.escape_answer;
}

QuestionAnswerer& answerer() {
    static QuestionAnswerer current = ask_in_message_box;
    return current;
}

}  // namespace

QuestionAnswerer set_question_answerer(QuestionAnswerer new_answerer) {
    QuestionAnswerer previous = std::move(answerer());
    // The stored function is never left empty, so ask can call it unchecked.
    answerer() = new_answerer ? std::move(new_answerer) : QuestionAnswerer(ask_in_message_box);
    return previous;
}

int ask(QWidget& window, const TQuestion& question) { return answerer()(window, question); }

}  // namespace ui
