/*
 * Builds a font from the system's general font, hinted sans-serif, at the given point size and
 * weight.
 */
#include "platform/qt/SansSerifFont.h"

#include <QFontDatabase>

namespace quillon {

QFont SansSerifFont(double pointSize, bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace quillon
