#pragma once

#include <vector>

#include "analysis/ChartColumns.h"
#include "analysis/Finding.h"
#include "ui/chart/PaneChart.h"

namespace quillon {

// The frames of a run table column that broke a limit, as stretches along the frame axis.
struct ColumnBands {
  int column = 0;  // run table column number, from 1
  std::vector<FrameRange> bands;
};

// Each finding's rows as bands of frames: frames next to each other among the run's frames make
// one band, which reaches half a frame past its first and last. Findings on the same column
// share its bands.
std::vector<ColumnBands> FindingBands(const std::vector<Finding>& findings,
                                      const RowPlaces& places);

// The bands of the given columns, sorted and with overlapping ones joined, so that a translucent
// shade is drawn once over each frame.
std::vector<FrameRange> BandsOfColumns(const std::vector<ColumnBands>& shaded,
                                       const std::vector<int>& columns);

}  // namespace quillon
