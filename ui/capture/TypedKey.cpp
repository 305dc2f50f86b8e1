#include "ui/capture/TypedKey.h"

#include <QKeyEvent>

namespace quillon {

// Control keys are matched by key code first; any other key sends its text one UTF-16 unit at a
// time, a code below 256 as that byte and anything else as '?'.
std::string TypedBytes(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "\r";
    case Qt::Key_Backspace:
      return "\b";
    case Qt::Key_Tab:
      return "\t";
    case Qt::Key_Escape:
      return "\x1b";
    case Qt::Key_Delete:
      // Caught before the text loop so Delete sends no byte at all.
      return {};
    default:
      break;
  }
  std::string bytes;
  for (const QChar character : event.text()) {
    const char16_t code = character.unicode();
    bytes += code < 256 ? static_cast<char>(code) : '?';
  }
  return bytes;
}

}  // namespace quillon
