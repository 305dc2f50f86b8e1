#include "TextAdvances.h"

namespace quillon {

qreal TextAdvances::Of(const QString& text) {
  qreal width = 0;
  for (const QChar ch : text) {
    const char16_t code = ch.unicode();
    if (code >= latin1_.size()) {
      width += metrics_.horizontalAdvance(ch);
      continue;
    }
    qreal& advance = latin1_[code];
    if (advance < 0) advance = metrics_.horizontalAdvance(ch);
    width += advance;
  }
  return width;
}

qreal TextAdvances::Of(std::string_view latin1) {
  qreal width = 0;
  for (const char ch : latin1) {
    qreal& advance = latin1_[static_cast<unsigned char>(ch)];
    if (advance < 0) advance = metrics_.horizontalAdvance(QChar(static_cast<unsigned char>(ch)));
    width += advance;
  }
  return width;
}

}  // namespace quillon
