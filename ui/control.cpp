#include "control.h"

namespace ui {

namespace {
constexpr const char* kGraphicControl = "graphicControl";
}

// Windowed controls stack in the order they are made, each new one on top;
// a graphic control goes beneath the lowest windowed control, so that the
// graphic controls keep their own order beneath all windowed ones.
void mark_graphic_control(QWidget* widget) {
    widget->setProperty(kGraphicControl, true);
    QWidget* parent = widget->parentWidget();
    if (!parent) return;
    for (QObject* child : parent->children()) {  // bottom first
        if (!child->isWidgetType() || child == widget) continue;
        auto* sibling = static_cast<QWidget*>(child);
        if (!sibling->isWindow() && !is_graphic_control(sibling)) {
            widget->stackUnder(sibling);
            return;
        }
    }
}

bool is_graphic_control(const QWidget* widget) { return widget->property(kGraphicControl).toBool(); }

}  // namespace ui
