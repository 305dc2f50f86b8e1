#pragma once

#include <QChartView>
#include <vector>

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace quillon {

struct RunSummary;

// How a car progressed: 1/4 ET and 60' (seconds, an axis each on the left) and 1/4 MPH (right
// axis) of the runs shown, by the date and time in their notes. Runs without a date are left out.
class ProgressionChart : public QChartView {
  Q_OBJECT

 public:
  explicit ProgressionChart(QWidget* parent = nullptr);

  void SetRuns(const std::vector<const RunSummary*>& runs);

 private:
  QLineSeries* quarter_;
  QLineSeries* sixty_;
  QLineSeries* mph_;
  QDateTimeAxis* time_;
  QValueAxis* quarterAxis_;
  QValueAxis* sixtyAxis_;
  QValueAxis* speedAxis_;
};

}  // namespace quillon
