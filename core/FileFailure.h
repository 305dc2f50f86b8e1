#pragma once

#include "core/Failure.h"

namespace quillon {

// A failure for a file operation that set errno to errorNumber: a failure number by kind
// (61 disk full, 70 permission denied, 76 path not found, 75 any other file access error) and
// the system's own text as the description, e.g. "61 Occurred.  File too large".
Failure FileFailure(int errorNumber);

// A failure for a save to a name that holds no regular file (a folder, device, pipe or socket),
// which is refused rather than replaced or written into: 75, "Not a regular file".
Failure NotAFileFailure();

}  // namespace quillon
