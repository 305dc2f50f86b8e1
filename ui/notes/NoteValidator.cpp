/*
 * Turns line breaks into blanks, then refuses the text if any character has no Windows-1252 byte.
 */
#include "ui/notes/NoteValidator.h"

#include "platform/qt/Windows1252.h"

namespace quillon {

QValidator::State NoteValidator::validate(QString& input, int& position) const {
  for (qsizetype at = input.indexOf(QStringLiteral("\r\n")); at >= 0;
       at = input.indexOf(QStringLiteral("\r\n"), at)) {
    input.replace(at, 2, u' ');
    // A cursor past the two-character pair moves back one, as the pair is now one blank.
    if (position > at + 1) --position;
  }
  input.replace(u'\r', u' ').replace(u'\n', u' ');
  for (const QChar character : input)
    if (!Windows1252Holds(character)) return Invalid;
  return Acceptable;
}

}  // namespace quillon
