#pragma once

#include <QColor>

namespace quillon {

// WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// What text needs against its background to be read easily (WCAG AA for normal text).
inline constexpr double kReadableContrast = 4.5;

}  // namespace quillon
