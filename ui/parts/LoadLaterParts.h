#pragma once

#include <string>

namespace quillon {

class LaterParts;

// Where the module with the later parts is: beside the program when it runs from where it was
// built, in installedModule when it runs from installedBindir (where the install puts it).
std::string LaterPartsModulePath(const std::string& programDir, const std::string& installedBindir,
                                 const std::string& installedModule);

// Loads the module at path (once per process; it stays loaded) and returns its parts. Throws a
// Failure whose description says, in a sentence, which file could not be loaded, why, and what
// to do.
LaterParts& LoadLaterParts(const std::string& path);

}  // namespace quillon
