/*
 * Rounds feet to whole feet and writes the digits with a comma before each group of three counted
 * from the right, and a UTF-8 minus before a negative.
 */
#include "analysis/FeetText.h"

#include <cmath>

namespace quillon {

std::string FeetText(double feet) {
  const long long whole = std::llround(feet);
  const std::string digits = std::to_string(whole < 0 ? -whole : whole);
  std::string text = whole < 0 ? "−" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

}  // namespace quillon
