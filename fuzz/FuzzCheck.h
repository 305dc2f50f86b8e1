#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quillon {

// A broken promise found by a harness: say which, then abort so libFuzzer keeps the input.
[[noreturn]] inline void FuzzFail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

// For checks whose message costs nothing to build.
inline void FuzzCheck(bool holds, const char* what) {
  if (!holds) FuzzFail(what);
}

}  // namespace quillon
