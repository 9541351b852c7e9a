#pragma once
// The quest editor's own icon: a scroll with a red seal, 30 x 30 pixels.

#include <QIcon>

namespace quest_editor {
QIcon quest_editor_icon();
}
