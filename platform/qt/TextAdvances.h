#pragma once

#include <QFontMetricsF>
#include <array>
#include <string_view>

namespace quillon {

// The width of a short 8-bit text (read as Latin-1) in one font taken as the sum of its
// characters' advances: what a text layout gives but for kerning, at a tiny part of its cost.
// Enough to find the widest of the 8000 cells of a run, which is then measured exactly.
class TextAdvances {
 public:
  explicit TextAdvances(const QFont& font) : metrics_(font) { latin1_.fill(-1); }
  qreal Of(std::string_view latin1);

 private:
  QFontMetricsF metrics_;
  std::array<qreal, 256> latin1_;  // -1 until measured
};

}  // namespace quillon
