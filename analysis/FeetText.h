#pragma once

#include <string>

namespace quillon {

// Feet as a racer reads them, rounded to the foot with the thousands grouped and a true minus
// sign (UTF-8): 2996.4 -> "2,996", -450 -> "−450".
std::string FeetText(double feet);

}  // namespace quillon
