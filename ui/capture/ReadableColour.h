#pragma once

#include <QColor>

#include "platform/qt/Contrast.h"

namespace quillon {

// The colour nearest to wanted (mixed towards white, or towards black, in small steps) that
// reads at kReadableContrast or better on background. Blue text on a white box stays blue;
// on a dark theme's dark grey it becomes a light blue.
QColor ReadableColour(const QColor& wanted, const QColor& background);

}  // namespace quillon
