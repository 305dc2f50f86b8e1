#pragma once

#include <QChartView>
#include <optional>
#include <vector>

#include "ui/chart/PaneChart.h"

class QGraphicsLineItem;
class QRubberBand;

namespace quillon {

class PaneShading;

// One pane on the screen. The cursor is a line item over the chart: moving it repaints a strip,
// never the curves' data. A drag across the pane asks to zoom into that stretch of frames; a
// click asks for the frame under the mouse; a double click or right click asks for the whole run.
class PaneView : public QChartView {
  Q_OBJECT

 public:
  explicit PaneView(QChart* chart, QWidget* parent = nullptr);

  void SetCursorFrame(std::optional<double> frame);
  // The frames shaded behind the curves; nothing is made for a pane without any.
  void SetShading(std::vector<FrameRange> bands);
  std::vector<FrameRange> ShadedBands() const;
  // The frame axis value at a point of the view.
  double FrameAt(QPoint position) const;

 signals:
  void Hovered(double frame);
  void Clicked(double frame);
  void ZoomTo(double first, double last);
  void ZoomReset();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceCursor();

  QGraphicsLineItem* cursor_;
  std::optional<double> cursorFrame_;
  QRubberBand* band_;
  PaneShading* shading_ = nullptr;
  std::optional<QPoint> pressedAt_;
};

}  // namespace quillon
