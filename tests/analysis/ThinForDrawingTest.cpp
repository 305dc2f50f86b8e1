/*
 * Checks that ThinForDrawing cuts a long series down for a chart of a given column count while
 * keeping what each column would show. The helper Drawn splits points into equal x columns and
 * records each column's lowest and highest y. The first test compares those ranges for the thinned
 * and full series, and also checks size bounds, the kept end points and x order. The second test
 * covers inputs returned as they are and the four points one crowded column keeps.
 */
#include "analysis/ThinForDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillon {
namespace {

// The y range each column covers, drawn as a line through the points: what the pixels show.
std::vector<std::pair<double, double>> Drawn(const std::vector<SeriesPoint>& points, int columns,
                                             double first, double span) {
  // Each column starts as the empty range (+inf, -inf), so its first point sets both ends; a
  // column with no points keeps it on both sides of the comparison.
  std::vector<std::pair<double, double>> ranges(static_cast<size_t>(columns),
                                                {INFINITY, -INFINITY});
  for (const SeriesPoint& p : points) {
    // Maps x linearly to a column; the last point (x == first + span) would give index columns, so
    // min clamps it. Example: 500 columns, x 3699.63 of span 3699.63 gives 500, clamped to 499.
    const int column = std::min(columns - 1, static_cast<int>((p.x - first) / span * columns));
    auto& [low, high] = ranges[static_cast<size_t>(column)];
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  return ranges;
}

TEST(ThinForDrawing, KeepsWhatEachColumnShows) {
  std::vector<SeriesPoint> points;
  for (int i = 0; i < 10000; ++i)
    points.push_back({i * 0.37, std::sin(i * 0.05) * 3 + (i % 97 == 0 ? 5 : 0) + (i % 7) * 0.01});
  const std::vector<SeriesPoint> thin = ThinForDrawing(points, 500);
  // 2000 is four points for each of the 500 columns.
  EXPECT_LE(thin.size(), 2000u);
  EXPECT_GT(thin.size(), 1000u);
  EXPECT_EQ(thin.front(), points.front());
  EXPECT_EQ(thin.back(), points.back());
  EXPECT_TRUE(std::is_sorted(thin.begin(), thin.end(),
                             [](const SeriesPoint& a, const SeriesPoint& b) { return a.x < b.x; }));
  // Points start at x 0, so the last x is the whole span.
  const double span = points.back().x;
  EXPECT_EQ(Drawn(thin, 500, 0, span), Drawn(points, 500, 0, span));  // every spike kept
}

TEST(ThinForDrawing, FewPointsOrNoSpreadStayAsTheyAre) {
  const std::vector<SeriesPoint> few = {{0, 1}, {1, 3}, {2, 2}};
  EXPECT_EQ(ThinForDrawing(few, 1), few);
  EXPECT_EQ(ThinForDrawing({}, 10), std::vector<SeriesPoint>{});
  const std::vector<SeriesPoint> sameDay(50, SeriesPoint{7, 12.5});
  EXPECT_EQ(ThinForDrawing(sameDay, 3), sameDay);
  // A column of many points keeps first, lowest, highest and last, in order.
  const std::vector<SeriesPoint> one = {{0, 5}, {1, 9}, {2, 1}, {3, 4}, {4, 6},
                                        {5, 7}, {6, 2}, {7, 3}, {8, 8}, {9, 5}};
  // All ten points fall in the one column: first (0,5), highest (1,9), lowest (2,1) and last
  // (9,5), given in x order.
  EXPECT_EQ(ThinForDrawing(one, 1), (std::vector<SeriesPoint>{{0, 5}, {1, 9}, {2, 1}, {9, 5}}));
}

}  // namespace
}  // namespace quillon
