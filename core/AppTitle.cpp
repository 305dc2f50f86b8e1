/*
 * Builds the program title from a fixed name and the three version numbers.
 */
#include "core/AppTitle.h"

#include "core/Version.h"

namespace quillon {

std::string ApplicationTitle() {
  return "Torvane Quillon V" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision);
}

}  // namespace quillon
