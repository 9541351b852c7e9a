#pragma once
// The window of a program: caption, place on the screen, size, border,
// colour, font and icon. Each program's TForm1 derives from it and holds
// its controls as members, declared in the order of its control table,
// which is the order they are stacked in (see control.h).
//
// A program has one main window; closing it ends the program. It may have
// secondary windows: made hidden with the main one, shown with show() when
// the program wants them, never modal, and never keeping the program
// alive: closing the main window ends the program even while a secondary
// window is open, and closing a secondary window only hides it.

#include "ui/painting/fonts.h"

#include <QIcon>
#include <QWidget>

#include <span>

namespace ui {

enum class BorderStyle { Sizeable, None };

// A window stays where it was designed to open (at its position, or in the
// centre of the screen) when it fits in the screen's available area (a
// smaller screen, or one scaled up, may not hold it); otherwise it is moved
// just enough to fit, and one larger than the area has its top-left corner
// at the area's.
enum class Placement { AsDesigned, ScreenCentre };

enum class FormRole { Main, Secondary };

struct FormLook {
    QString caption;
    int left = 0;
    int top = 0;
    // The outer size of a sizeable window includes its frame and caption
    // bar; a window without border gives its client size.
    int width = 0;
    int height = 0;
    BorderStyle border = BorderStyle::Sizeable;
    Placement placement = Placement::AsDesigned;
    QColor colour;
    FontLook font;
    FormRole role = FormRole::Main;
};

class TForm : public QWidget {
public:
    explicit TForm(const FormLook& look);

    // Size of the frame and caption bar that a sizeable window adds
    // around its client area.
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 27;

    // The client position of the window on the screen.
    QPoint client_origin() const { return mapToGlobal(QPoint(0, 0)); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Placement placement_;
    QSize outer_size_;  // with the frame a sizeable window adds
    bool shown_once_ = false;
};

// Sets the keyboard focus order: the first widget is tab place 0 and holds
// the focus when the window opens.
void set_tab_order(std::initializer_list<QWidget*> widgets);
void set_tab_order(std::span<QWidget* const> widgets);

}  // namespace ui
