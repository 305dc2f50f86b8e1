#pragma once

#include <QObject>
#include <vector>

#include "ui/chart/PaneChart.h"

class QChart;
class QGraphicsRectItem;

namespace quillon {

// Bands of frames shaded in a light warning colour behind a pane's curves: the frames where a
// column of the pane broke a limit. Rectangles in the chart's own items, placed again whenever
// the plot area or the frame axis moves, so the screen, a picture and a run sheet all show them.
class PaneShading : public QObject {
  Q_OBJECT

 public:
  explicit PaneShading(QChart& chart);

  void Set(std::vector<FrameRange> bands);
  const std::vector<FrameRange>& Bands() const { return bands_; }
  void Place();

 private:
  QChart& chart_;
  std::vector<FrameRange> bands_;
  std::vector<QGraphicsRectItem*> items_;
};

}  // namespace quillon
