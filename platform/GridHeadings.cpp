#include "platform/GridHeadings.h"

#include "core/TextTrim.h"

namespace quillon {

std::vector<std::string> SplitHeaderText(std::string_view headerText) {
  std::vector<std::string> headings;
  std::string piece;
  for (size_t i = 0; i < headerText.size(); ++i) {
    if (headerText[i] != '|') {
      piece.push_back(headerText[i]);
    } else if (i + 1 < headerText.size() && headerText[i + 1] == '|') {
      piece.push_back('|');
      ++i;
    } else {
      headings.emplace_back(Trim(piece));
      piece.clear();
    }
  }
  // What follows the last bar is a column only when it holds more than blanks.
  if (!Trim(piece).empty()) headings.emplace_back(Trim(piece));
  return headings;
}

std::string HeaderTextOf(std::string_view heading) {
  std::string text;
  for (const char c : heading) {
    if (c == '|') text.push_back('|');
    text.push_back(c);
  }
  return text;
}

}  // namespace quillon
