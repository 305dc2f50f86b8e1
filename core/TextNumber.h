#pragma once

#include <string>
#include <string_view>

namespace quillon {

// Text to number with a point as decimal separator whatever the locale: blanks at either end,
// an optional sign, digits with a point, an optional exponent. Empty or other text throws
// Failure 13; a number too large for a double throws Failure 6.
double ToNumber(std::string_view text);

// The rounded text of a value: first 15 significant digits, then half-to-even to one decimal.
// Written without exponent or thousands separator; a whole result has no decimal point ("15").
// Throws Failure 6 when the value is not finite or too large for the decimal form.
std::string RoundedText(double value);

}  // namespace quillon
