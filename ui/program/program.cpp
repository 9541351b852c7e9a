#include "program.h"

#include "application.h"
#include "content_folder.h"
#include "save/save_transaction.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace ui {

namespace {

// Ends the program once its window has painted itself.
class QuitWhenPainted : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

std::string command_name(const char* invoked_as) {
    const std::string name = invoked_as ? invoked_as : "";
    return name.substr(name.find_last_of('/') + 1);
}

// Whether the command line asks for the usage, which needs no display.
bool asks_for_usage(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") return false;
        if (argument == "--help" || argument == "-h") return true;
    }
    return false;
}

}  // namespace

int run_program(int& argc, char** argv, const QString& title, const WindowMaker& make_window) {
    const std::string command = command_name(argc > 0 ? argv[0] : nullptr);
    if (asks_for_usage(argc, argv)) {
        std::fputs(start_usage(command).c_str(), stdout);
        return 0;
    }
    TApplication app(argc, argv, title);  // takes Qt's own options out of argv
    StartArguments arguments;
    try {
        arguments = parse_start_arguments(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    } catch (const StartArgumentsError& e) {
        report_start_failure(QString::fromUtf8((e.what() + std::string("\n") + start_usage(command)).c_str()));
        return 2;
    }
    if (const std::optional<int> exit_code = enter_content_folder(arguments, installed_sample_folder()))
        return *exit_code;

    guarded(runtime::finish_interrupted_saves);
    const std::unique_ptr<QWidget> window = make_window();
    QuitWhenPainted quit_when_painted;
    if (arguments.quit_after_start) window->installEventFilter(&quit_when_painted);
    window->show();
    return app.run();
}

}  // namespace ui
