#pragma once

#include <QSizeF>
#include <QString>

class QChart;

namespace quillon {

struct ChartPane;

// Frame axis range shared by every pane.
struct FrameRange {
  double first = 0;
  double last = 1;
};

// A chart for one pane: each column's curve in its own colour, the compared run's curve dashed
// in the same colour, a frame axis below and the columns' headings and units on the value axes
// (a second unit on the right). Animations off: a chart is rebuilt whenever the run changes.
QChart* BuildPaneChart(const ChartPane& pane, FrameRange range, const QString& frameTitle);

// Gives a pane's chart its plot area within size, with the same margins in every pane, so the
// frame axes of stacked panes line up whatever their value labels take.
void AlignPlotArea(QChart& chart, QSizeF size);

}  // namespace quillon
