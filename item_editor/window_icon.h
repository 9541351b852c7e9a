#pragma once
// The item editor's own icon: a sword, 30 x 30 pixels.

#include <QIcon>

namespace item_editor {
QIcon item_editor_icon();
}
