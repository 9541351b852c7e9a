#include "control.h"

namespace ui {

namespace {
constexpr const char* kGraphicControl = "graphicControl";
}

void mark_graphic_control(QWidget* widget) { widget->setProperty(kGraphicControl, true); }

bool is_graphic_control(const QWidget* widget) { return widget->property(kGraphicControl).toBool(); }

}  // namespace ui
