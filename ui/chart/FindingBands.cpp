/*
 * Turns findings' rows into shaded frame bands per column. A row is mapped to a frame through
 * places.frames, where row 1 is element 0. Frames next to each other in the run's sorted distinct
 * frames become one band, widened by half a frame each side. Joined then merges overlapping bands.
 */
#include "ui/chart/FindingBands.h"

#include <algorithm>
#include <optional>

namespace quillon {
namespace {

constexpr double kHalfFrame = 0.5;

// Sorts the bands by their start, then merges each band into the one before when it starts at or
// before that band's end; for example, 2.5–5.5 and 5.5–7.5 become 2.5–7.5.
std::vector<FrameRange> Joined(std::vector<FrameRange> bands) {
  std::sort(bands.begin(), bands.end(),
            [](const FrameRange& a, const FrameRange& b) { return a.first < b.first; });
  std::vector<FrameRange> joined;
  for (const FrameRange& band : bands) {
    if (!joined.empty() && band.first <= joined.back().last)
      joined.back().last = std::max(joined.back().last, band.last);
    else
      joined.push_back(band);
  }
  return joined;
}

}  // namespace

std::vector<ColumnBands> FindingBands(const std::vector<Finding>& findings,
                                      const RowPlaces& places) {
  std::vector<ColumnBands> result;
  if (findings.empty()) return result;
  std::vector<double> runFrames;
  for (const std::optional<double>& frame : places.frames)
    if (frame) runFrames.push_back(*frame);
  std::sort(runFrames.begin(), runFrames.end());
  runFrames.erase(std::unique(runFrames.begin(), runFrames.end()), runFrames.end());
  // A frame's position among the sorted distinct frames; adjacency is judged by position, so
  // frames 10 and 20 join when no run frame lies between them.
  const auto indexOf = [&](double frame) {
    return std::lower_bound(runFrames.begin(), runFrames.end(), frame) - runFrames.begin();
  };

  for (const Finding& finding : findings) {
    std::vector<double> broken;
    for (const int row : finding.rows)
      if (row >= 1 && static_cast<size_t>(row) <= places.frames.size())
        if (const std::optional<double>& frame = places.frames[static_cast<size_t>(row - 1)])
          broken.push_back(*frame);
    std::sort(broken.begin(), broken.end());
    broken.erase(std::unique(broken.begin(), broken.end()), broken.end());
    auto found = std::find_if(result.begin(), result.end(),
                              [&](const ColumnBands& c) { return c.column == finding.column; });
    if (found == result.end()) {
      result.push_back({finding.column, {}});
      found = result.end() - 1;
    }
    for (size_t k = 0; k < broken.size();) {
      size_t end = k;
      while (end + 1 < broken.size() && indexOf(broken[end + 1]) == indexOf(broken[end]) + 1) ++end;
      found->bands.push_back({broken[k] - kHalfFrame, broken[end] + kHalfFrame});
      k = end + 1;
    }
    found->bands = Joined(std::move(found->bands));
  }
  return result;
}

std::vector<FrameRange> BandsOfColumns(const std::vector<ColumnBands>& shaded,
                                       const std::vector<int>& columns) {
  std::vector<FrameRange> bands;
  for (const ColumnBands& column : shaded)
    if (std::find(columns.begin(), columns.end(), column.column) != columns.end())
      bands.insert(bands.end(), column.bands.begin(), column.bands.end());
  return Joined(std::move(bands));
}

}  // namespace quillon
