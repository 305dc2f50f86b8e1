/*
 * Turns one column of one run into curve segments. Placed rows are sorted by frame, each cell is
 * read with CellValue, and a row without a value closes the current segment.
 */
#include "analysis/ChartSeries.h"

#include <algorithm>
#include <optional>

#include "analysis/CellValue.h"
#include "core/RunTable.h"

namespace quillon {

ChartSeries BuildSeries(const RunTable& table, const RowPlaces& places, int column) {
  struct Placed {
    double frame;
    int row;
  };
  std::vector<Placed> order;
  order.reserve(places.frames.size());
  for (size_t k = 0; k < places.frames.size(); ++k)
    if (places.frames[k]) order.push_back({*places.frames[k], static_cast<int>(k) + 1});
  // stable_sort keeps rows of equal frame in table order. Rows without a place were already left
  // out above.
  std::stable_sort(order.begin(), order.end(),
                   [](const Placed& a, const Placed& b) { return a.frame < b.frame; });

  ChartSeries series;
  bool inGap = true;
  for (const Placed& placed : order) {
    const std::optional<double> value = CellValue(table.Cells(column, placed.row));
    if (!value) {
      inGap = true;
      continue;
    }
    // inGap starts true so the first row with a value opens a segment. Values 1, empty, 3, 4 give
    // the segments [1] and [3, 4].
    if (inGap) series.segments.emplace_back();
    inGap = false;
    series.segments.back().push_back({placed.frame, *value, placed.row});
  }
  return series;
}

}  // namespace quillon
