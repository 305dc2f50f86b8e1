/*
 * Finds a readable text colour by mixing the wanted colour towards white and towards black in
 * twenty 5% steps, trying white first at each step. It returns the first mix whose contrast
 * against the background reaches kReadableContrast.
 */
#include "ui/capture/ReadableColour.h"

#include <cmath>

namespace quillon {
namespace {

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [&](int a, int b) {
    // Each channel moves share of the way and is rounded: red 0 mixed towards white at share 0.25
    // gives 64 (63.75 rounded).
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

}  // namespace

QColor ReadableColour(const QColor& wanted, const QColor& background) {
  constexpr int kSteps = 20;
  // White or black always reads at 4.5 or better on any background, so a step is found.
  for (int step = 0; step <= kSteps; ++step) {
    const double share = static_cast<double>(step) / kSteps;
    for (const QColor& end : {QColor(Qt::white), QColor(Qt::black)}) {
      const QColor candidate = Mix(wanted, end, share);
      if (ContrastRatio(candidate, background) >= kReadableContrast) return candidate;
    }
  }
  // Reached only if no mix passes; picks whichever of white or black contrasts more.
  return ContrastRatio(Qt::white, background) > ContrastRatio(Qt::black, background)
             ? QColor(Qt::white)
             : QColor(Qt::black);
}

}  // namespace quillon
