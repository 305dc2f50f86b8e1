#pragma once

#include <optional>
#include <vector>

namespace quillon {

// Sample standard deviation (n − 1) of values; none for fewer than two.
std::optional<double> SampleStdDev(const std::vector<double>& values);

// One pass against its dial-in, both in seconds.
struct DialedPass {
  double dial = 0;
  double et = 0;
};

// How well the car ran its number: the passes quicker than their dial-in (breakouts) and the
// mean of elapsed time minus dial-in (none without passes).
struct DialRecord {
  int breakouts = 0;
  std::optional<double> meanDialError;
};
DialRecord DialRecordOf(const std::vector<DialedPass>& passes);

}  // namespace quillon
