#include "close_prompt.h"

#include "ui/guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

CloseAnswer ask_in_message_box(QWidget& window) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    QStringLiteral("Изменения не сохранены. Сохранить их перед закрытием?"), QMessageBox::NoButton,
                    &window);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* dont_save = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return CloseAnswer::Save;
    if (box.clickedButton() == dont_save) return CloseAnswer::DontSave;
    return CloseAnswer::Cancel;
}

CloseQuestion& question() {
    static CloseQuestion current = ask_in_message_box;
    return current;
}

class ClosePrompt : public QObject {
public:
    ClosePrompt(QWidget& window, std::function<bool()> would_lose, std::function<void()> save)
        : QObject(&window), window_(window), would_lose_(std::move(would_lose)), save_(std::move(save)) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver != &window_ || event->type() != QEvent::Close || !would_lose_()) return false;
        if (may_close()) return false;
        event->ignore();
        return true;
    }

private:
    bool may_close() {
        switch (question()(window_)) {
        case CloseAnswer::Save: return guarded(save_);
        case CloseAnswer::DontSave: return true;
        case CloseAnswer::Cancel: return false;
        }
        return false;
    }

    QWidget& window_;
    std::function<bool()> would_lose_;
    std::function<void()> save_;
};

}  // namespace

CloseQuestion set_close_question(CloseQuestion new_question) {
    CloseQuestion previous = std::move(question());
    question() = new_question ? std::move(new_question) : CloseQuestion(ask_in_message_box);
    return previous;
}

void ask_before_closing(QWidget& window, std::function<bool()> would_lose, std::function<void()> save) {
    window.installEventFilter(new ClosePrompt(window, std::move(would_lose), std::move(save)));
}

}  // namespace ui
