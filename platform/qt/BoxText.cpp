/*
 * Decodes once with a stateless UTF-8 decoder and keeps the result only if it reported no error;
 * otherwise each byte maps to one Latin-1 character.
 */
#include "platform/qt/BoxText.h"

#include <QStringDecoder>

namespace quillon {

QString BoxText(const std::string& text) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return utf8.hasError() ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                         : decoded;
}

}  // namespace quillon
