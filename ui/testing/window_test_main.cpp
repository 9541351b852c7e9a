// The main of every window test: one QApplication for the whole run, on
// the offscreen platform unless the caller chose another.

#include "ui/program/application.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    ui::TApplication app(argc, argv, QStringLiteral("tests"));
    return RUN_ALL_TESTS();
}
