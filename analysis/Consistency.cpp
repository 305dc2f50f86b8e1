/*
 * Summary figures over a car's passes: the spread of a set of values, and how the passes compare
 * with their dial-ins.
 */
#include "analysis/Consistency.h"

#include <cmath>

namespace quillon {

std::optional<double> SampleStdDev(const std::vector<double>& values) {
  if (values.size() < 2) return std::nullopt;
  double mean = 0;
  for (const double value : values) mean += value;
  mean /= static_cast<double>(values.size());
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  // Divides by n − 1: values 10 and 12 give mean 11, squares 2, and √(2/1) ≈ 1.414.
  return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

DialRecord DialRecordOf(const std::vector<DialedPass>& passes) {
  DialRecord record;
  if (passes.empty()) return record;
  double error = 0;
  for (const DialedPass& pass : passes) {
    // A pass run exactly on its dial-in is not counted as a breakout.
    if (pass.et < pass.dial) ++record.breakouts;
    error += pass.et - pass.dial;
  }
  record.meanDialError = error / static_cast<double>(passes.size());
  return record;
}

}  // namespace quillon
