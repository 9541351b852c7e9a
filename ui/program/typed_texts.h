#pragma once
// What a window's boxes show, taken at one moment to tell later whether
// the user has changed anything there: the text of every edit box and
// multi-line box, the choice and text of every combo box, the tick of
// every check box and radio button.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace ui {

class TTypedTexts {
public:
    TTypedTexts() = default;
    // What the window's boxes show now.
    explicit TTypedTexts(const QWidget& window);

    friend bool operator==(const TTypedTexts&, const TTypedTexts&) = default;

private:
    QStringList shown_;
};

}  // namespace ui
