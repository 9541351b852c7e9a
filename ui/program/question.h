#pragma once
// A question that a window asks the user, with the answers it offers: a
// message box in the programs, a scripted answerer in tests, so that no
// test ever opens a modal box.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {

struct TQuestion {
    QString text;
    // The captions of the answers, in the order the box shows them.
    QStringList answers;
    // The positions of the answer that Enter gives and of the one that
    // Escape (or closing the box) gives.
    int default_answer = 0;
    int escape_answer = 0;
};

// Returns the position of the chosen answer in question.answers.
using QuestionAnswerer = std::function<int(QWidget& window, const TQuestion& question)>;

// Returns the previous answerer; an empty one restores the message box.
QuestionAnswerer set_question_answerer(QuestionAnswerer answerer);

// Asks the question over the window; returns the position of the answer.
int ask(QWidget& window, const TQuestion& question);

}  // namespace ui
