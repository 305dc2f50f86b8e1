#include "core/TextNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/Failure.h"
#include "core/TextTrim.h"

namespace quillon {
namespace {

// The largest magnitude the decimal form holds (96-bit integer mantissa).
constexpr double kDecimalLimit = 7.9228162514264337593543950335e28;

bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

double ToNumber(std::string_view text) {
  std::string_view rest = Trim(text);
  const bool negative = !rest.empty() && rest.front() == '-';
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
  // from_chars would also take "inf", "nan" and a second sign: none of them is a number here.
  if (rest.empty() || !IsDigitOrPoint(rest.front())) throw Failure::TypeMismatch();
  double value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (end != rest.data() + rest.size()) throw Failure::TypeMismatch();
  if (error == std::errc::result_out_of_range) {
    // Also said of numbers too small for a double (a negative exponent): those are 0.
    const size_t exponent = rest.find_first_of("eE");
    if (exponent == std::string_view::npos || rest[exponent + 1] != '-') throw Failure::Overflow();
    value = 0;
  } else if (error != std::errc{}) {
    throw Failure::TypeMismatch();
  }
  return negative ? -value : value;
}

std::string RoundedText(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= kDecimalLimit) throw Failure::Overflow();

  // 15 significant digits as an exact decimal: digits d1..d15 times 10^(exponent - 14). The form
  // is always "d.dddddddddddddde±XX". No allocation: run logs are rounded cell by cell.
  char scientific[40];
  const auto written = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                     std::chars_format::scientific, 14);
  uint64_t digits = static_cast<uint64_t>(scientific[0] - '0');
  for (int i = 2; i < 16; ++i) digits = digits * 10 + static_cast<uint64_t>(scientific[i] - '0');
  int exponent = 0;
  std::from_chars(scientific + 18, written.ptr, exponent);
  if (scientific[17] == '-') exponent = -exponent;

  char text[48];
  char* end = text;
  const int shift = exponent - 13;  // of the tenths
  if (shift >= 1) {
    // A whole number of 15 digits and shift - 1 zeros (at least 1e14, so never zero).
    if (value < 0) *end++ = '-';
    end = std::to_chars(end, text + sizeof text, digits).ptr;
    end = std::fill_n(end, shift - 1, '0');
    return std::string(text, end);
  }
  // tenths: the value times ten, rounded half to even to a whole number.
  uint64_t tenths = 0;
  if (shift == 0) {
    tenths = digits;
  } else if (-shift <= 18) {
    uint64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    tenths = digits / divisor;
    const uint64_t remainder = digits % divisor;
    if (remainder * 2 > divisor || (remainder * 2 == divisor && tenths % 2 == 1)) ++tenths;
  }
  if (value < 0 && tenths != 0) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, tenths / 10).ptr;
  if (tenths % 10 != 0) {
    *end++ = '.';
    *end++ = static_cast<char>('0' + tenths % 10);
  }
  return std::string(text, end);
}

}  // namespace quillon
