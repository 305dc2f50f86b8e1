#pragma once

#include <string>
#include <vector>

#include "analysis/ChartColumns.h"
#include "analysis/ChartPanes.h"
#include "analysis/ChartSeries.h"

namespace quillon {

class RunTable;

// One column drawn in a pane: the current run's curve and, when a second run is compared and
// has a column of the same label, its curve on the same frames.
struct ChartCurve {
  ChartColumn column;
  ChartSeries current;
  int compareColumn = 0;  // 0: the compared run has no such column
  ChartSeries compare;
};

struct ChartPane {
  std::vector<ChartCurve> curves;
};

// Everything the chart page draws, computed from one or two run tables.
struct ChartModel {
  std::vector<ChartColumn> columns;  // what the column list offers
  std::vector<ChartPane> panes;
  RowPlaces currentPlaces;
  RowPlaces comparePlaces;
  std::vector<double> frames;  // the distinct frames of both runs, ascending
  bool comparing = false;
  bool Empty() const { return frames.empty(); }
};

// compare may be null. Two runs meet on the frame axis by FRAME value and match columns by label.
ChartModel BuildChart(const RunTable& current, const RunTable* compare, const ColumnChoice& choice);

// The frame of model.frames nearest to x (the lower one on a tie); x itself when there are none.
double NearestFrame(const ChartModel& model, double x);

// The first row placed at frame, 0 when none.
int RowAtFrame(const RowPlaces& places, double frame);

}  // namespace quillon
