#include "application.h"

#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/painting/fonts.h"

#include <QPixmapCache>

#include <vector>

namespace ui {

namespace {
constexpr int kStylePicturesKiB = 64;
}  // namespace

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
    // The style paints each button and combo box into a picture of its
    // own and keeps it for the next paint, by default up to 10 MiB; the
    // windows' palettes make every control's picture its own, so a window
    // of twenty combo boxes held half a megabyte of pictures painted once.
    // The pictures are the same without the keeping; a few are kept.
    QPixmapCache::setCacheLimit(kStylePicturesKiB);
    font_configuration_.wait();
    install_fonts();
    install_keyboard_rules(app_);
    follow_cursor_events();
}

int TApplication::run() { return QApplication::exec(); }

}  // namespace ui
