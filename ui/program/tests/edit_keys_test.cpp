/*
 * Checks, from a table of key presses, which command edit_command_of reads from a key event. Each
 * row becomes a QKeyEvent built from a key code and modifiers, so no window is needed.
 */
#include "ui/program/edit_keys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

using ui::EditCommand;

// Undo, redo and save answer the same keys in a Latin and a Russian
// layout; another modifier or another letter asks for nothing.
TEST(EditKeys, WhatEachKeyAsksFor) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        EditCommand command;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    // Я, Н, Ы and Ч stand on the keys of Z, Y, S and X in the Russian layout. Qt has no names for
    // them and gives the capital letter's Unicode value as the key code, such as 0x42F for Я.
    const Case cases[] = {
        {"Ctrl+Z", Qt::Key_Z, ctrl, EditCommand::Undo},
        {"Ctrl+Я", 0x42F, ctrl, EditCommand::Undo},
        {"Ctrl+Y", Qt::Key_Y, ctrl, EditCommand::Redo},
        {"Ctrl+Н", 0x41D, ctrl, EditCommand::Redo},
        {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | shift, EditCommand::Redo},
        {"Ctrl+Shift+Я", 0x42F, ctrl | shift, EditCommand::Redo},
        {"Ctrl+Shift+Y", Qt::Key_Y, ctrl | shift, EditCommand::None},
        {"Ctrl+S", Qt::Key_S, ctrl, EditCommand::Save},
        {"Ctrl+Ы", 0x42B, ctrl, EditCommand::Save},
        {"Ctrl+Shift+S", Qt::Key_S, ctrl | shift, EditCommand::None},
        {"Ctrl+Alt+S", Qt::Key_S, ctrl | alt, EditCommand::None},
        {"Alt+S (an access key)", Qt::Key_S, alt, EditCommand::None},
        {"Z", Qt::Key_Z, Qt::NoModifier, EditCommand::None},
        {"Shift+Z", Qt::Key_Z, shift, EditCommand::None},
        {"Ctrl+Alt+Z (AltGr on some keyboards)", Qt::Key_Z, ctrl | alt, EditCommand::None},
        {"Ctrl+X", Qt::Key_X, ctrl, EditCommand::None},
        {"Ctrl+Ч", 0x427, ctrl, EditCommand::None},
        {"Ctrl+F4", Qt::Key_F4, ctrl, EditCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The event carries no text, so the answer must come from key code and modifiers alone.
        const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(ui::edit_command_of(key), c.command);
    }
}

}  // namespace
