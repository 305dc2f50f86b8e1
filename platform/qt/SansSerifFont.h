#pragma once

#include <QFont>

namespace quillon {

// The system's default sans-serif face at a given size and weight. The windows were laid out for
// "MS Sans Serif"; we never ship or ask for that font.
QFont SansSerifFont(double pointSize, bool bold = false);

}  // namespace quillon
