#include "platform/qt/WarningTint.h"

#include "platform/qt/Contrast.h"

#include <algorithm>
#include <cmath>

namespace quillon {

QColor WarningBackground(const QColor& text) {
  // Light text takes the deep amber, dark text the pale one; a mid-grey text leans to the end
  // further from it, and the amber is taken towards that end until the text reads on it.
  const bool lighten = ContrastRatio(text, Qt::white) >= ContrastRatio(text, Qt::black);
  QColor tint = lighten ? QColor(0xFF, 0xE0, 0x9A) : QColor(0x5C, 0x3A, 0x08);
  for (int step = 0; step < 30 && ContrastRatio(text, tint) < kReadableContrast; ++step) {
    tint = lighten ? tint.lighter(110) : tint.darker(115);
  }
  return tint;
}

}  // namespace quillon
