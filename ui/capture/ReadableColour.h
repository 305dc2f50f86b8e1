#pragma once

#include <QColor>

namespace quillon {

// The contrast ratio of two colours as the accessibility guidelines define it: 1 (none) to 21
// (black on white). Text needs at least 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

inline constexpr double kReadableContrast = 4.5;

// The colour nearest to wanted (mixed towards white, or towards black, in small steps) that
// reads at kReadableContrast or better on background. Blue text on a white box stays blue;
// on a dark theme's dark grey it becomes a light blue.
QColor ReadableColour(const QColor& wanted, const QColor& background);

}  // namespace quillon
