/*
 * Writes worked-out figures as locale-independent text through std::to_chars: grouped whole feet,
 * fixed decimals with or without a forced sign, and the shortest text that reads back the same.
 */
#include "analysis/FigureText.h"

#include <charconv>
#include <cmath>

namespace quillon {

std::string FeetText(double feet) {
  const long long whole = std::llround(feet);
  const std::string digits = std::to_string(whole < 0 ? -whole : whole);
  std::string text = whole < 0 ? "−" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: 12345 gives
    // "12,345".
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

std::string FixedText(double value, int decimals) {
  char buffer[48];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  // A small negative rounded to nothing is no negative: "-0.000" reads as a slope downwards.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string SignedFixedText(double value, int decimals) {
  std::string text = FixedText(value, decimals);
  // FixedText has already dropped the sign of a negative that rounds to zero, so (-0.0002, 3)
  // gives "+0.000".
  if (text.front() != '-') text.insert(text.begin(), '+');
  return text;
}

std::string ShortestText(double value) {
  char buffer[48];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace quillon
