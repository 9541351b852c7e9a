#pragma once
// The application object of a program: Qt, the fonts the windows ask for,
// the keyboard rules and the application's name. The guard of user events
// and the message sink are ui/guard.h.

#include "one_heap.h"
#include "ui/guard.h"
#include "ui/painting/font_configuration.h"

#include <QApplication>
#include <QString>

namespace ui {

// Maps the designed font families to their stand-ins and makes the
// windows' font the application's default. Needs the application object.
void install_fonts();

// Initialises Qt for one of the programs: the fonts the windows ask for,
// and the application's name.
class TApplication {
public:
    TApplication(int& argc, char** argv, const QString& title);
    int run();

private:
    OneHeapForAllThreads one_heap_;  // before any thread starts
    FontConfigurationAhead font_configuration_;  // before Qt starts
    QApplication app_;
};

}  // namespace ui
