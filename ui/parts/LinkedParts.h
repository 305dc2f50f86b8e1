#pragma once

namespace quillon {

class LaterParts;

// The later parts as linked into this binary: the module the program loads, and the tests.
LaterParts* LinkedParts();

}  // namespace quillon
