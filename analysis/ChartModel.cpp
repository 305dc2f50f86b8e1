/*
 * Assembles everything the chart draws from one run and an optional compared run. BuildChart
 * places the rows and picks panes from the current run's columns. It builds a series for each
 * curve and pairs it with the compared column of the same label. It then merges both runs' frames
 * into one sorted, distinct list, which NearestFrame snaps to and RowAtFrame maps back to a row.
 */
#include "analysis/ChartModel.h"

#include <algorithm>
#include <cmath>

#include "core/RunTable.h"

namespace quillon {
namespace {

void AddFrames(const RowPlaces& places, std::vector<double>& frames) {
  for (const auto& frame : places.frames)
    if (frame) frames.push_back(*frame);
}

}  // namespace

ChartModel BuildChart(const RunTable& current, const RunTable* compare,
                      const ColumnChoice& choice) {
  ChartModel model;
  model.columns = ChartColumns(current);
  model.currentPlaces = PlaceRows(current);
  model.comparing = compare != nullptr;
  std::vector<ChartColumn> compareColumns;
  if (compare) {
    model.comparePlaces = PlaceRows(*compare);
    compareColumns = ChartColumns(*compare);
  }

  for (const auto& indexes : ChoosePanes(model.columns, choice)) {
    ChartPane pane;
    for (size_t k : indexes) {
      ChartCurve curve;
      curve.column = model.columns[k];
      curve.current = BuildSeries(current, model.currentPlaces, curve.column.column);
      for (const ChartColumn& other : compareColumns) {
        // Columns are matched by label only, so "MAP (IHG) #2" meets the compared run's second
        // such column. compareColumn stays 0 when no label matches.
        if (other.label != curve.column.label) continue;
        curve.compareColumn = other.column;
        curve.compare = BuildSeries(*compare, model.comparePlaces, other.column);
        break;
      }
      pane.curves.push_back(std::move(curve));
    }
    model.panes.push_back(std::move(pane));
  }

  AddFrames(model.currentPlaces, model.frames);
  // comparePlaces is left empty when there is no compared run, so this adds nothing then.
  AddFrames(model.comparePlaces, model.frames);
  std::sort(model.frames.begin(), model.frames.end());
  // Sorting and then removing duplicates merges frames 1, 2 and 2, 3 into 1, 2, 3. NearestFrame's
  // lower_bound depends on this order.
  model.frames.erase(std::unique(model.frames.begin(), model.frames.end()), model.frames.end());
  return model;
}

double NearestFrame(const ChartModel& model, double x) {
  const auto& frames = model.frames;
  // With no frames, x is returned as it is. A NaN x cannot be compared, so it snaps to the first
  // frame.
  if (frames.empty() || std::isnan(x)) return frames.empty() ? x : frames.front();
  const auto above = std::lower_bound(frames.begin(), frames.end(), x);
  if (above == frames.begin()) return *above;
  if (above == frames.end()) return frames.back();
  const double below = *(above - 1);
  // Ties go to the lower frame: between frames 2 and 4, x = 3 gives 2.
  return (x - below) <= (*above - x) ? below : *above;
}

int RowAtFrame(const RowPlaces& places, double frame) {
  for (size_t k = 0; k < places.frames.size(); ++k)
    if (places.frames[k] && *places.frames[k] == frame) return static_cast<int>(k) + 1;
  return 0;
}

}  // namespace quillon
