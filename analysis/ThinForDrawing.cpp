/*
 * Cuts a long x-ordered line down to at most four points per drawing column. It keeps each
 * column's first, lowest, highest and last point, so the drawn shape keeps its extremes and its
 * joins.
 */
#include "analysis/ThinForDrawing.h"

#include <algorithm>
#include <cmath>

namespace quillon {

std::vector<SeriesPoint> ThinForDrawing(const std::vector<SeriesPoint>& points, int columns) {
  if (columns < 1 || points.size() <= 4 * static_cast<size_t>(columns)) return points;
  const double first = points.front().x, span = points.back().x - first;
  if (!(span > 0)) return points;
  const auto columnOf = [&](double x) {
    // The min puts the last point, whose x works out to exactly columns, into the final column
    // rather than one past it.
    return std::min(columns - 1, static_cast<int>(std::floor((x - first) / span * columns)));
  };
  std::vector<SeriesPoint> kept;
  kept.reserve(4 * static_cast<size_t>(columns));
  for (size_t begin = 0; begin < points.size();) {
    const int column = columnOf(points[begin].x);
    size_t end = begin + 1, low = begin, high = begin;
    // Points are read in order, so each column's run ends at the first point that falls in another
    // column.
    for (; end < points.size() && columnOf(points[end].x) == column; ++end) {
      if (points[end].y < points[low].y) low = end;
      if (points[end].y > points[high].y) high = end;
    }
    size_t picks[] = {begin, low, high, end - 1};
    // Sorting the four indices restores their order along the line. Skipping repeats drops a point
    // picked for two roles, as when the first point is also the lowest.
    std::sort(std::begin(picks), std::end(picks));
    for (size_t i = 0; i < 4; ++i)
      if (i == 0 || picks[i] != picks[i - 1]) kept.push_back(points[picks[i]]);
    begin = end;
  }
  return kept;
}

}  // namespace quillon
