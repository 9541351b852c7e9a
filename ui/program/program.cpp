#include "program.h"

#include "application.h"
#include "content_folder.h"
#include "content_folder_files.h"
#include "qt_options.h"
#include "save_conflict_answers.h"
#include "runtime/file_origins.h"
#include "save/save_transaction.h"
#include "start_failure.h"

#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <string>
#include <system_error>

namespace ui {

namespace {

namespace fs = std::filesystem;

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

// Whether the command line asks for the usage: it wins over anything else
// the line holds.
bool asks_for_usage(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") return false;
        if (argument == "--help" || argument == "-h") return true;
    }
    return false;
}

// Messages a window shows while nobody is there to answer them: on the
// standard error, and the program goes on.
void print_message(MessageKind, const QString& text) { std::fprintf(stderr, "%s\n", text.toUtf8().constData()); }

// The sample as the messages about a missing file name it.
std::string shown_sample_folder(const fs::path& installed_sample) {
    std::error_code error;
    const fs::path sample = fs::canonical(installed_sample, error);
    return error || !fs::is_directory(sample, error) ? std::string() : sample.string();
}

}  // namespace

int run_program(int& argc, char** argv, const QString& title, const WindowMaker& make_window, FolderUse folder_use) {
    const std::string command = command_name(argc > 0 ? argv[0] : nullptr);
    const SplitCommandLine command_line = split_qt_options(argc, argv);
    if (asks_for_usage(command_line.own)) {
        std::fputs(start_usage(command, folder_use).c_str(), stdout);
        return 0;
    }

    // What the command line asks for is checked before Qt connects to the
    // display, so that a wrong option or folder is told even without one.
    StartArguments arguments;
    try {
        arguments = parse_start_arguments(command_line.own, folder_use);
    } catch (const StartArgumentsError& e) {
        return end_at_start(argc, argv, title, e.what() + std::string("\n") + start_usage(command, folder_use), 2,
                            !command_line.platform_chosen);
    }
    const fs::path installed_sample = installed_sample_folder();
    if (!arguments.folder.empty()) {
        try {
            enter_content_folder(fs::path(arguments.folder), installed_sample);
        } catch (const ContentFolderError& e) {
            return end_at_start(argc, argv, title, e.what(), 1,
                                !command_line.platform_chosen && !arguments.quit_after_start);
        }
    }

    TApplication app(argc, argv, title);  // takes Qt's own options out of argv
    if (arguments.quit_after_start) set_message_sink(print_message);
    answer_save_conflicts_in_windows();
    if (arguments.choose_folder) {
        if (const std::optional<int> exit_code = choose_content_folder(installed_sample)) return *exit_code;
    }
    if (folder_use == FolderUse::ContentFolder) {
        runtime::set_sample_folder(shown_sample_folder(installed_sample));
        refuse_saves_in_installed_sample(installed_sample);
        guarded(runtime::finish_interrupted_saves);
    }

    const std::unique_ptr<QWidget> window = make_window();
    QuitWhenPainted quit_when_painted;
    if (arguments.quit_after_start) window->installEventFilter(&quit_when_painted);
    window->show();
    return app.run();
}

}  // namespace ui
