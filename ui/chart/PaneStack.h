#pragma once

#include <QScrollArea>
#include <optional>
#include <vector>

#include "ui/chart/PaneChart.h"

class QLabel;
class QVBoxLayout;

namespace quillon {

class ChartScene;
class PaneView;

// The scene's panes on the screen, stacked over one frame axis and scrolled when they do not
// fit: a view per pane, zoomed together, their plot areas lined up, the cursor a line in each.
// Under an empty run it shows the frame axis alone and a hint.
class PaneStack : public QScrollArea {
  Q_OBJECT

 public:
  explicit PaneStack(ChartScene& scene, QWidget* parent = nullptr);

  // Shows the scene's panes, the cursor at cursorFrame.
  void Refill(std::optional<double> cursorFrame);
  void SetCursorFrame(std::optional<double> frame);
  // Every pane, and so the scene's pictures, shows range; an empty or reversed range is ignored.
  void ZoomTo(FrameRange range);

 signals:
  // The frame of the runs nearest to the mouse; never sent while there is no run.
  void FrameHovered(double frame);
  void FrameClicked(double frame);

 private:
  PaneView* AddView(const ChartPane& pane, std::optional<double> cursorFrame);
  void AlignLater();

  ChartScene& scene_;
  QWidget* area_;  // the views' parent, scrolled
  QVBoxLayout* layout_;
  QLabel* hint_;
  std::vector<PaneView*> views_;
  bool alignQueued_ = false;
};

}  // namespace quillon
