#include "AppTitle.h"

#include "Version.h"

namespace quillon {

std::string ApplicationTitle() {
  return "Torvane Quillon V" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) +
         "." + std::to_string(kVersionRevision);
}

}  // namespace quillon
