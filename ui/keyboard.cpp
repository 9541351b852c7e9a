#include "keyboard.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace ui {

namespace {

// The keys of the standard Russian layout, each with the character that
// the same key gives in the US layout.
constexpr std::pair<char16_t, char16_t> kSameKey[] = {
    {u'Q', u'Й'}, {u'W', u'Ц'}, {u'E', u'У'}, {u'R', u'К'}, {u'T', u'Е'}, {u'Y', u'Н'},  {u'U', u'Г'},
    {u'I', u'Ш'}, {u'O', u'Щ'}, {u'P', u'З'}, {u'[', u'Х'}, {u']', u'Ъ'}, {u'A', u'Ф'},  {u'S', u'Ы'},
    {u'D', u'В'}, {u'F', u'А'}, {u'G', u'П'}, {u'H', u'Р'}, {u'J', u'О'}, {u'K', u'Л'},  {u'L', u'Д'},
    {u';', u'Ж'}, {u'Z', u'Я'}, {u'X', u'Ч'}, {u'C', u'С'}, {u'V', u'М'}, {u'B', u'И'},  {u'N', u'Т'},
    {u'M', u'Ь'}, {u',', u'Б'}, {u'.', u'Ю'}, {u'`', u'Ё'}, {u'\'', u'Э'},
};

// The character of the key pressed, upper case; a null character for a
// key that gives none (arrows, function keys).
QChar pressed_character(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= 0x20 && key <= 0xFFFF) return QChar(static_cast<char16_t>(key)).toUpper();
    return event.text().isEmpty() ? QChar() : event.text().front().toUpper();
}

// Clicks the first visible, enabled button of the window whose access key
// is the character; returns whether there was one.
bool click_button_of_access_key(QWidget* window, QChar key) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && access_key_of(button->text()) == key) {
            button->click();
            return true;
        }
    }
    return false;
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier) || (key->modifiers() & Qt::ControlModifier)) return false;
        QWidget* window = static_cast<QWidget*>(receiver)->window();
        const QChar pressed = pressed_character(*key);
        if (!pressed.isNull()) {
            if (click_button_of_access_key(window, pressed)) return true;
            const QChar same_key = same_key_in_other_layout(pressed);
            if (!same_key.isNull() && click_button_of_access_key(window, same_key)) return true;
        }
        return !key->text().isEmpty() && key->text().front().isPrint();
    }
};

}  // namespace

void install_keyboard_rules(QApplication& app) { app.installEventFilter(new KeyboardRules(&app)); }

void set_button_caption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    button->setShortcut(QKeySequence());
}

QChar access_key_of(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

QChar same_key_in_other_layout(QChar key) {
    const char16_t upper = key.toUpper().unicode();
    for (const auto& [latin, russian] : kSameKey) {
        if (upper == latin) return QChar(russian);
        if (upper == russian) return QChar(latin);
    }
    return {};
}

}  // namespace ui
