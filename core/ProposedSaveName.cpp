#include "core/ProposedSaveName.h"

namespace quillon {

std::string ProposedSaveName(const std::string& openedPath) {
  const size_t slash = openedPath.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = openedPath.rfind('.');
  // A dot that starts the file name (".runs") marks a hidden file, not an extension.
  const bool hasExtension = dot != std::string::npos && dot > nameStart;
  return (hasExtension ? openedPath.substr(0, dot) : openedPath) + ".csv";
}

}  // namespace quillon
