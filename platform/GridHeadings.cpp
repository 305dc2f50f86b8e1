#include "GridHeadings.h"

#include "TextTrim.h"

namespace quillon {

std::vector<std::string> SplitHeaderText(std::string_view headerText) {
  std::vector<std::string> headings;
  size_t start = 0;
  while (true) {
    const size_t bar = headerText.find('|', start);
    const std::string_view piece = headerText.substr(start, bar - start);
    if (bar == std::string_view::npos) {
      // What follows the last bar is a column only when it holds more than blanks.
      if (!Trim(piece).empty()) headings.emplace_back(Trim(piece));
      return headings;
    }
    headings.emplace_back(Trim(piece));
    start = bar + 1;
  }
}

}  // namespace quillon
