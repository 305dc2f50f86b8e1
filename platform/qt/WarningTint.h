#pragma once

#include <QColor>

namespace quillon {

// WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double TintContrast(const QColor& a, const QColor& b);

// The warm background of a grid cell that broke a limit, for cells whose text is drawn in text:
// a pale amber under dark text, a deep amber under light text, each at least 4.5:1 against it.
QColor WarningBackground(const QColor& text);

}  // namespace quillon
