#include "platform/qt/WarningTint.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

constexpr double kLeastContrast = 4.5;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

}  // namespace

double TintContrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WarningBackground(const QColor& text) {
  // Light text takes the deep amber, dark text the pale one; a mid-grey text leans to the end
  // further from it, and the amber is taken towards that end until the text reads on it.
  const bool lighten = TintContrast(text, Qt::white) >= TintContrast(text, Qt::black);
  QColor tint = lighten ? QColor(0xFF, 0xE0, 0x9A) : QColor(0x5C, 0x3A, 0x08);
  for (int step = 0; step < 30 && TintContrast(text, tint) < kLeastContrast; ++step) {
    tint = lighten ? tint.lighter(110) : tint.darker(115);
  }
  return tint;
}

}  // namespace quillon
