#pragma once
// A caption drawn on the window: fixed size, its own background (or none),
// font and colour, optional click (a press and a release on it; see
// click.h).

#include "click.h"
#include "control.h"
#include "ui/painting/fonts.h"

#include <QLabel>

#include <functional>

namespace ui {

using ClickableLabel = Clickable<QLabel>;

struct LabelLook {
    FontLook font;
    QColor background = Qt::transparent;  // transparent: the window shows through
    bool centred = false;
    bool auto_size = false;
};

class TLabel : public TControl<ClickableLabel> {
public:
    TLabel(QWidget* parent, Bounds b, const QString& caption, const LabelLook& look);

    QString caption() const { return widget_->text(); }
    void set_caption(const QString& text);

    std::function<void()> OnClick;

private:
    bool auto_size_;
};

// The name of a box as the user sees it: the caption of its label, and
// where several boxes share one label, which of them ("«Шанс» в строке 5").
QString box_named(const TLabel& label, const QString& which = {});

}  // namespace ui
