#include "start_failure.h"

#include "application.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// The platforms Qt would try, the offscreen one last: so a message box can
// learn whether any display is there instead of failing for want of one.
// CHOSEN is QT_QPA_PLATFORM (empty when unset).
std::string platforms_with_offscreen_fallback(const std::string& chosen, bool wayland_session) {
    if (!chosen.empty()) return chosen + ";offscreen";
    return wayland_session ? "wayland;xcb;offscreen" : "xcb;offscreen";
}

}  // namespace

int end_at_start(int& argc, char** argv, const QString& title, const std::string& message, int exit_code,
                 bool show_box) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!show_box) return exit_code;

    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland_session =
        std::getenv("WAYLAND_DISPLAY") != nullptr || (session && std::string(session) == "wayland");
    ::setenv("QT_QPA_PLATFORM", platforms_with_offscreen_fallback(chosen ? chosen : "", wayland_session).c_str(), 1);
    // The platforms that find no display say so; the message above says
    // what matters.
    const QtMessageHandler previous_handler =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    TApplication app(argc, argv, title);
    qInstallMessageHandler(previous_handler);
    const QString platform = QGuiApplication::platformName();
    if (platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal"))
        show_error(QString::fromUtf8(message.c_str()));
    return exit_code;
}

}  // namespace ui
