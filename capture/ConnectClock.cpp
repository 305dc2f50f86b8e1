/*
 * Formats the connect clock's elapsed time and rounds milliseconds to its whole seconds.
 */
#include "capture/ConnectClock.h"

#include <cstdio>

namespace quillon {

std::string ConnectTimeText(int64_t elapsedSeconds) {
  const int64_t seconds = elapsedSeconds < 0 ? 0 : elapsedSeconds % (24 * 3600);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d ", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

// Adding 500 rounds half up: a tick at 1499 ms reads 1 second, one at 1500 ms reads 2.
int64_t RoundedSeconds(int64_t elapsedMs) { return elapsedMs < 0 ? 0 : (elapsedMs + 500) / 1000; }

}  // namespace quillon
