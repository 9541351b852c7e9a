#pragma once
// The credit in the corner of every editor's window: its caption, and the
// message a click on it shows.

#include <QString>

namespace ui {

QString credit_caption();

// Shows the credit for a program, described in a few words
// ("ItemEditor — редактор предметов").
void show_credit(const QString& program);

}  // namespace ui
