#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/ChartModel.h"
#include "ui/chart/FindingBands.h"
#include "ui/chart/PaneChart.h"

class QPainter;
class QRectF;

namespace quillon {

// What the chart panes show, apart from any widget: the chart model, the frames in view and the
// compared run's name for the key. The page's pane stack shows it on the screen; Draw lays it
// out afresh for a picture file or a run sheet, so all three show the same.
class ChartScene {
 public:
  // A run (or a run and the one compared with it) to show, the whole of it in view. No name:
  // nothing compared, no key above the panes.
  void ShowRun(ChartModel model, std::optional<QString> comparedName);
  // The same runs with other columns ticked: the frames in view stay.
  void ChangeColumns(ChartModel model) { model_ = std::move(model); }
  void SetShownRange(FrameRange range) { shownRange_ = range; }
  // The frames each column broke a limit in, shaded in the panes that show the column.
  void SetShading(std::vector<ColumnBands> shading) { shading_ = std::move(shading); }
  // The shaded bands of pane (an index into Panes()).
  std::vector<FrameRange> PaneBands(size_t pane) const;

  const ChartModel& Model() const { return model_; }
  FrameRange ShownRange() const { return shownRange_; }
  // Every frame of the runs, widened by one each side when there is only one (an axis needs a
  // length); 0 to 1 when there are none.
  FrameRange WholeRun() const;
  // The model's panes, or one holding only the frame axis when it has none.
  const std::vector<ChartPane>& Panes() const;
  QString FrameTitle() const;

  // Lays out the panes in target, under the key when a run is compared, and draws them. The
  // painter is left as it was.
  void Draw(QPainter& painter, const QRectF& target) const;

 private:
  ChartModel model_;
  FrameRange shownRange_;
  std::optional<QString> comparedName_;
  std::vector<ColumnBands> shading_;
};

}  // namespace quillon
