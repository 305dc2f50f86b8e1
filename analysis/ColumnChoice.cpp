/*
 * Writes a column choice as one tab-joined settings text, shown labels ("+label") before hidden
 * ones ("-label"), each in the set's sorted order, and reads such a text back into the two sets.
 */
#include "analysis/ColumnChoice.h"

namespace quillon {

std::string ChoiceText(const ColumnChoice& choice) {
  std::string text;
  auto add = [&](char sign, const std::string& label) {
    if (!text.empty()) text += '\t';
    text += sign;
    text += label;
  };
  for (const std::string& label : choice.shown) add('+', label);
  for (const std::string& label : choice.hidden) add('-', label);
  return text;
}

ColumnChoice ChoiceFromText(const std::string& text) {
  ColumnChoice choice;
  size_t start = 0;
  // The <= lets the piece after the last tab be read; an empty text gives one empty piece, skipped
  // like a bare sign.
  while (start <= text.size()) {
    size_t end = text.find('\t', start);
    if (end == std::string::npos) end = text.size();
    const std::string piece = text.substr(start, end - start);
    if (piece.size() > 1 && piece[0] == '+') choice.shown.insert(piece.substr(1));
    if (piece.size() > 1 && piece[0] == '-') choice.hidden.insert(piece.substr(1));
    start = end + 1;
  }
  return choice;
}

}  // namespace quillon
