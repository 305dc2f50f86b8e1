#pragma once

#include <QColor>

namespace quillon {

// The warm background of a grid cell that broke a limit, for cells whose text is drawn in text:
// a pale amber under dark text, a deep amber under light text, each at least 4.5:1 against it.
QColor WarningBackground(const QColor& text);

}  // namespace quillon
