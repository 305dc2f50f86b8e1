/*
 * Builds one chart per pane. BuildPaneChart first scans the curves to split them between a left
 * axis, which takes the first curve's unit, and a right axis for every other unit, collecting the
 * titles and value extremes of each side. It then fits both axes and adds each curve twice: the
 * current run solid and the compared run dashed, in a colour from a six-entry cycle. AddCurve
 * makes each gap-separated segment its own line series. AlignPlotArea is called separately with
 * the widget's size to pin the plot rectangle.
 */
#include "PaneChart.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "ChartModel.h"

namespace quillon {
namespace {

// Curve colours in order; the seventh curve of a pane reuses the first.
const std::array<QColor, 6> kColours{QColor(0, 90, 200),   QColor(210, 40, 40),
                                     QColor(20, 150, 60),  QColor(230, 130, 0),
                                     QColor(130, 60, 180), QColor(120, 80, 40)};

QString Latin1(const std::string& text) { return QString::fromLatin1(text); }

// Title and tick labels share one 8-point, non-bold font; three ticks by default, which the frame
// axis raises to seven.
QValueAxis* ValueAxis(const QString& title) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  QFont font = axis->titleFont();
  font.setPointSizeF(8);
  font.setBold(false);
  axis->setTitleFont(font);
  axis->setLabelsFont(font);
  axis->setTickCount(3);
  return axis;
}

// The curve as line pieces between gaps; a lone value between two gaps is drawn as a dot.
void AddCurve(QChart& chart, const ChartSeries& series, const QPen& pen, const QString& name,
              QValueAxis* x, QValueAxis* y, bool inLegend) {
  // Every segment is a separate series with the same name, so only the first segment of a legend
  // curve keeps a visible marker. A current curve split into three pieces shows one legend entry,
  // and a compare curve shows none.
  bool named = false;
  for (const auto& segment : series.segments) {
    auto* line = new QLineSeries;
    line->setPen(pen);
    line->setColor(pen.color());
    line->setName(name);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(segment.size()));
    for (const ChartPoint& point : segment) points.append(QPointF(point.frame, point.value));
    line->replace(points);
    // A one-point series draws no line, so its point marker is what makes it visible.
    if (segment.size() == 1) {
      line->setPointsVisible(true);
      line->setMarkerSize(4);
    }
    chart.addSeries(line);
    line->attachAxis(x);
    line->attachAxis(y);
    const bool show = inLegend && !named;
    named = named || show;
    for (QLegendMarker* marker : chart.legend()->markers(line)) marker->setVisible(show);
  }
}

void FitValues(QValueAxis& axis, double low, double high) {
  // low above high means no value was seen and the starting bounds are untouched, so the axis
  // falls back to 0..1.
  if (low > high) {
    low = 0;
    high = 1;
  }
  // A single value v gives v-1..v+1.
  if (low == high) {
    low -= 1;
    high += 1;
  }
  // Adds 5% of the span on each side: 0..1 becomes -0.05..1.05.
  const double margin = (high - low) * 0.05;
  axis.setRange(low - margin, high + margin);
}

}  // namespace

QChart* BuildPaneChart(const ChartPane& pane, FrameRange range, const QString& frameTitle) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  chart->legend()->setAlignment(Qt::AlignTop);
  QFont legendFont = chart->legend()->font();
  legendFont.setPointSizeF(8);
  chart->legend()->setFont(legendFont);

  auto* x = ValueAxis(frameTitle);
  x->setRange(range.first, range.last);
  x->setTickCount(7);
  x->setLabelFormat(QStringLiteral("%.0f"));
  x->setTitleVisible(false);
  chart->addAxis(x, Qt::AlignBottom);

  // Columns in the first column's unit go on the left axis, all others on the right.
  const std::string leftUnits = pane.curves.empty() ? std::string() : pane.curves[0].column.units;
  // An axis is titled with its unit, or with the headings of columns that have none; the
  // legend names every column with heading and unit.
  QStringList leftTitles, rightTitles;
  // Starting bounds that any real value replaces; a side without points keeps low above high,
  // which FitValues detects.
  double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
  for (const ChartCurve& curve : pane.curves) {
    // Units are matched as exact strings, so if the first curve has no unit, every unitless curve
    // goes left as well.
    const int side = curve.column.units == leftUnits ? 0 : 1;
    const QString title =
        Latin1(curve.column.units.empty() ? curve.column.heading : curve.column.units);
    QStringList& titles = side == 0 ? leftTitles : rightTitles;
    // Each unit or heading appears once in an axis title, however many curves share it.
    if (!titles.contains(title)) titles << title;
    // Current and compared values both count, so the two runs share one scale.
    for (const ChartSeries* series : {&curve.current, &curve.compare})
      for (const auto& segment : series->segments)
        for (const ChartPoint& point : segment) {
          low[side] = std::min(low[side], point.value);
          high[side] = std::max(high[side], point.value);
        }
  }
  auto* left = ValueAxis(leftTitles.join(QStringLiteral(", ")));
  FitValues(*left, low[0], high[0]);
  chart->addAxis(left, Qt::AlignLeft);
  QValueAxis* right = nullptr;
  // The right axis exists only when some curve's unit differs from leftUnits, which is the same
  // test that sends a curve to right below, so y is never null.
  if (!rightTitles.isEmpty()) {
    right = ValueAxis(rightTitles.join(QStringLiteral(", ")));
    FitValues(*right, low[1], high[1]);
    chart->addAxis(right, Qt::AlignRight);
  }

  size_t colour = 0;
  for (const ChartCurve& curve : pane.curves) {
    QValueAxis* y = curve.column.units == leftUnits ? left : right;
    // One colour per column, shared by its solid current curve and its dashed compare curve.
    const QColor& tint = kColours[colour++ % kColours.size()];
    QPen solid(tint, 1.5);
    AddCurve(*chart, curve.current, solid, Latin1(curve.column.label), x, y, true);
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);
    AddCurve(*chart, curve.compare, dashed, Latin1(curve.column.label), x, y, false);
  }
  // A pane with no curves hides its legend.
  chart->legend()->setVisible(!pane.curves.empty());
  return chart;
}

void AlignPlotArea(QChart& chart, QSizeF size) {
  // Equal 72-unit side margins leave room for labels on both value axes; width and height stay at
  // least 1, so a tiny widget still gives a valid rectangle.
  constexpr double kLeft = 72, kRight = 72, kTop = 26, kBottom = 24;
  chart.setPlotArea(QRectF(kLeft, kTop, std::max(1.0, size.width() - kLeft - kRight),
                           std::max(1.0, size.height() - kTop - kBottom)));
}

}  // namespace quillon
