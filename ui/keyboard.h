#pragma once
// How the keyboard reaches the controls of a window.
//
// An Alt combination never types text: Alt with a letter pressed in an
// edit box, a combo box or a list leaves it as it is. It answers the access
// key of that letter instead: "&Сохранить" answers Alt+С, and also Alt with
// the same key in a Latin layout (Alt+C), because the Cyrillic and Latin
// letters of each key of the standard Russian layout stand for one
// another. So an access key works whatever layout is active. Alt with
// Ctrl is left alone: some keyboards give AltGr so, and it types.

#include <QAbstractButton>
#include <QApplication>
#include <QChar>
#include <QString>

namespace ui {

// Installs the rules above for every window of the application.
void install_keyboard_rules(QApplication& app);

// Sets a button's caption; an ampersand marks its access key, which the
// rules above answer (Qt's own one-layout shortcut is not made).
void set_button_caption(QAbstractButton* button, const QString& caption);

// The letter after the single ampersand of a caption, upper case; a null
// character when there is none ("&&" is a plain ampersand).
QChar access_key_of(const QString& caption);

// The character on the same key in the other layout (Russian for a Latin
// character, Latin for a Russian one), upper case; a null character for a
// key that carries no letter in one of them.
QChar same_key_in_other_layout(QChar key);

}  // namespace ui
