#pragma once

#include <string>

namespace quillon {

// "Torvane Quillon V" and the program version, e.g. "Torvane Quillon V2.0.11". Used as the main
// window caption, the title of boxes that name none, and the settings' application name.
std::string ApplicationTitle();

}  // namespace quillon
