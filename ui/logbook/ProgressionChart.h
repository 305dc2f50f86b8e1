#pragma once

#include <QChartView>
#include <optional>
#include <vector>

#include "analysis/CorrectionFactor.h"

class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

namespace quillon {

struct RunSummary;

// How a car progressed: 1/4 ET and 60' (seconds, an axis each on the left) and 1/4 MPH (right
// axis) of the runs shown, by the date and time in their notes. Runs without a date are left out.
// Corrected, the 1/4 ET and MPH are those of the standard's air (60' has no corrected form), and
// runs without the air are left out of them.
class ProgressionChart : public QChartView {
  Q_OBJECT

 public:
  explicit ProgressionChart(QWidget* parent = nullptr);

  // correctedTo: the standard to plot the corrected figures in; none for the time slips'.
  void SetRuns(const std::vector<const RunSummary*>& runs,
               std::optional<CorrectionStandard> correctedTo = std::nullopt);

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
