#pragma once

#include <vector>

namespace quillon {

struct SeriesPoint {
  double x = 0;
  double y = 0;
  bool operator==(const SeriesPoint&) const = default;
};

// The points of a line, in order of x, cut to what a drawing `columns` wide can show: of the
// points that fall into one column (of equal widths over the points' x range), the first, the
// lowest, the highest and the last stay, in their order. The line drawn through them covers
// the same pixels as through all of them. Fewer than 4 points per column stay as they are.
std::vector<SeriesPoint> ThinForDrawing(const std::vector<SeriesPoint>& points, int columns);

}  // namespace quillon
