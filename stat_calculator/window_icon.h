#pragma once
// The calculator's own icon: three rising bars in the colours of the
// strength, agility and intellect groups, 32 x 32 pixels.

#include <QIcon>

namespace stat_calculator {
QIcon stat_calculator_icon();
}
