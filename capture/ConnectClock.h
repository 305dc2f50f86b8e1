#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// The connect clock's panel text for the time elapsed since the port was opened:
// "hh:nn:ss" and one blank. The hours wrap after 24, as a time of day would; a clock set back
// while connected shows 00:00:00 rather than a negative time.
std::string ConnectTimeText(int64_t elapsedSeconds);

// Whole seconds for the clock, rounded: its ticks come about a second apart, a little early or
// late, and the first must read 00:00:01.
int64_t RoundedSeconds(int64_t elapsedMs);

}  // namespace quillon
