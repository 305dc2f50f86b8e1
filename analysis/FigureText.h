#pragma once

#include <string>

namespace quillon {

// How worked-out figures are written for the racer, the same whatever the locale.

// Rounded to whole feet with thousands grouped: 2996 -> "2,996", -450 -> "−450" (UTF-8).
std::string FeetText(double feet);

// Rounded to a fixed number of decimals with a point: (11.3357, 3) -> "11.336"; what rounds to
// zero has no sign: (-0.0002, 3) -> "0.000".
std::string FixedText(double value, int decimals);

// The same with its sign always written: (0.1134, 3) -> "+0.113", (-0.012, 3) -> "-0.012".
std::string SignedFixedText(double value, int decimals);

// The shortest text that reads back as the same value, with a point: 85 -> "85", 0.8 -> "0.8".
std::string ShortestText(double value);

}  // namespace quillon
