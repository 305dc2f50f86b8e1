#pragma once

#include <vector>

#include "analysis/ChartColumns.h"

namespace quillon {

class RunTable;

struct ChartPoint {
  double frame = 0;
  double value = 0;
  int row = 0;  // run table row, from 1
};

// One column of one run as a curve: points in frame order (rows with equal frames keep their
// table order), cut into segments where a row has no value, so a gap is never drawn as zero.
// Rows without a place on the frame axis are left out.
struct ChartSeries {
  std::vector<std::vector<ChartPoint>> segments;
  bool Empty() const { return segments.empty(); }
};

ChartSeries BuildSeries(const RunTable& table, const RowPlaces& places, int column);

}  // namespace quillon
