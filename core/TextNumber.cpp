#include "TextNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Failure.h"
#include "TextTrim.h"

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

  // 15 significant digits as an exact decimal: digits d1..d15 times 10^(exponent - 14).
  char buffer[40];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c != '.') digits += c;
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

  // tenths: the value times ten, rounded half to even to a whole number, as decimal digits.
  std::string tenths;
  const int shift = exponent - 13;
  if (shift >= 0) {
    tenths = digits + std::string(static_cast<size_t>(shift), '0');
  } else if (-shift > 18) {
    tenths = "0";
  } else {
    uint64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) divisor *= 10;
    const uint64_t mantissa = std::stoull(digits);
    uint64_t quotient = mantissa / divisor;
    const uint64_t remainder = mantissa % divisor;
    if (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 == 1)) ++quotient;
    tenths = std::to_string(quotient);
  }

  std::string text;
  if (value < 0 && tenths != "0") text += '-';
  text += tenths.size() > 1 ? tenths.substr(0, tenths.size() - 1) : "0";
  if (tenths.back() != '0') {
    text += '.';
    text += tenths.back();
  }
  return text;
}

}  // namespace quillon
