#pragma once

#include <QString>
#include <vector>

class QChart;
class QValueAxis;

namespace quillon {

struct ChartPane;

// Frame axis range shared by every pane.
struct FrameRange {
  double first = 0;
  double last = 1;
};

// A chart for one pane: each column's curve in its own colour, the compared run's curve dashed
// in the same colour, a frame axis below and the columns' headings and units on the value axes
// (a second unit on the right). Animations off: a chart is refilled whenever the run changes.
QChart* BuildPaneChart(const ChartPane& pane, FrameRange range, const QString& frameTitle);

// A pane's chart with its frame and left axes and nothing drawn yet.
QChart* NewPaneChart();

// Draws pane into a chart made by NewPaneChart or BuildPaneChart, keeping its axes and as many
// of its series as the pane needs: refilling is much cheaper than building a chart anew.
void FillPaneChart(QChart& chart, const ChartPane& pane, FrameRange range,
                   const QString& frameTitle);

// Puts the frame axis on range, with a tick on every multiple of a round step.
void SetFrameTicks(QValueAxis& axis, FrameRange range);

// Widens the margins of stacked panes' charts so that their plot areas, and so their frame
// axes, line up whatever width their value labels and titles take. Charts laid out already.
// Returns whether a margin changed (the charts then lay out again).
bool AlignPlotAreas(const std::vector<QChart*>& charts);

}  // namespace quillon
