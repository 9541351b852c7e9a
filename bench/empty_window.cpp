// The floor that the programs' start-up and idling are measured against:
// a plain Qt window of a given client size, nothing in it. With --timers
// it also runs a 40 ms and a 100 ms timer that do nothing, as the map
// editors' windows do; with --caption it shows one line of text, the floor
// of any window that shows text (fonts, shaping, glyphs); with --controls
// it shows that line beside one of each of Qt's controls that every editor
// of the suite is made of (a line edit, a combo box, a list, a button and a
// check box), what a window of those controls costs before it holds
// anything of its own.
//
// Usage: empty_window WIDTH HEIGHT [--timers | --caption | --controls]

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 1 ? std::atoi(argv[1]) : 640;
    const int height = argc > 2 ? std::atoi(argv[2]) : 480;
    const bool timers = argc > 3 && std::strcmp(argv[3], "--timers") == 0;
    const bool controls = argc > 3 && std::strcmp(argv[3], "--controls") == 0;
    const bool caption = controls || (argc > 3 && std::strcmp(argv[3], "--caption") == 0);

    QWidget window;
    window.resize(width, height);
    QTimer cursor_timer, redraw_timer;
    if (timers) {
        QObject::connect(&cursor_timer, &QTimer::timeout, [] {});
        QObject::connect(&redraw_timer, &QTimer::timeout, [] {});
        cursor_timer.setTimerType(Qt::CoarseTimer);
        redraw_timer.setTimerType(Qt::CoarseTimer);
        cursor_timer.start(40);
        redraw_timer.start(100);
    }
    if (caption) (new QLabel(QString::fromUtf8("Подпись"), &window))->move(8, 8);
    if (controls) {
        auto* combo = new QComboBox(&window);
        combo->addItems({QString::fromUtf8("Первый"), QString::fromUtf8("Второй")});
        auto* list = new QListView(&window);
        list->setModel(new QStringListModel({QString::fromUtf8("Первый"), QString::fromUtf8("Второй")}, list));
        QWidget* shown[] = {new QLineEdit(QString::fromUtf8("Текст"), &window), combo, list,
                            new QPushButton(QString::fromUtf8("Загрузить"), &window),
                            new QCheckBox(QString::fromUtf8("Флажок"), &window)};
        int top = 32;
        for (QWidget* control : shown) {
            control->setGeometry(8, top, 160, control == list ? 80 : 24);
            top += control->height() + 8;
        }
    }
    window.show();
    return QApplication::exec();
}
