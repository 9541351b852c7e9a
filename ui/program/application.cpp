#include "application.h"

#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/painting/fonts.h"

#include <vector>

namespace ui {

void install_fonts() {
    install_font_stand_ins();

    // The windows' font is the application's default: a control lays out
    // its text in the default font before it takes its own, and the
    // desktop's font would be loaded for that alone. The windows that Qt
    // opens itself keep the fonts they had.
    const char* const qt_windows[] = {"QMessageBox", "QMenu", "QTipLabel"};
    std::vector<QFont> kept;
    for (const char* window_class : qt_windows) kept.push_back(QApplication::font(window_class));
    const FontLook window;
    QFont font = QGuiApplication::font();
    font.setFamily(installed_family(window.family));
    font.setPixelSize(window.pixel_height);
    font.setBold(window.bold);
    QGuiApplication::setFont(font);  // keeps the fonts of widget classes
    for (std::size_t i = 0; i < kept.size(); ++i) QApplication::setFont(kept[i], qt_windows[i]);
}

TApplication::TApplication(int& argc, char** argv, const QString& title) : app_(argc, argv) {
    QApplication::setApplicationName(title);
    // A window's caption is its own, as designed: with an empty display name
    // the platform appends nothing to it. Message boxes bear the name.
    QApplication::setApplicationDisplayName(QStringLiteral(""));
    font_configuration_.wait();
    install_fonts();
    install_keyboard_rules(app_);
    follow_cursor_events();
}

int TApplication::run() { return QApplication::exec(); }

}  // namespace ui
