#pragma once

#include "Failure.h"

namespace quillon {

// A failure for a file operation that set errno to errorNumber: a failure number by kind
// (61 disk full, 70 permission denied, 76 path not found, 75 any other file access error) and
// the system's own text as the description, e.g. "61 Occurred.  File too large".
Failure FileFailure(int errorNumber);

}  // namespace quillon
