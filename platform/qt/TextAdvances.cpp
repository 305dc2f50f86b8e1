/*
 * Sums cached per-character advances for a Latin-1 text.
 */
#include "platform/qt/TextAdvances.h"

namespace quillon {

qreal TextAdvances::Of(std::string_view latin1) {
  qreal width = 0;
  for (const char ch : latin1) {
    const auto code = static_cast<unsigned char>(ch);
    qreal& advance = latin1_[code];
    // A negative entry marks an unmeasured code, so each byte value is measured at most once per
    // object.
    if (advance < 0) advance = metrics_.horizontalAdvance(QChar(code));
    width += advance;
  }
  return width;
}

}  // namespace quillon
