#include "analysis/FigureText.h"

#include <charconv>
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

std::string FixedText(double value, int decimals) {
  char buffer[48];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string SignedFixedText(double value, int decimals) {
  std::string text = FixedText(value, decimals);
  if (text.front() != '-') text.insert(text.begin(), '+');
  return text;
}

}  // namespace quillon
