#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/RunNotes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillon {

struct RunSummary;

// The dial-in for the weather now, worked out from the runs the logbook shows. The weather boxes
// are checked as the Notes page checks its weather notes, with the reason beside a box; the
// prediction follows the boxes and the rows shown. Not modal; Esc closes it.
class PredictPanel : public QDialog {
  Q_OBJECT

 public:
  using ShownRuns = std::function<std::vector<const RunSummary*>()>;

  PredictPanel(ShownRuns shownRuns, QWidget* parent);

  // Works the prediction out afresh; the logbook calls it when the rows shown change.
  void Update();
  // Fills the boxes from the newest shown run whose weather notes give the air.
  void cmdFromNewest_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct WeatherBox {
    std::string RunNotes::*field;
    QLineEdit* box;
    QLabel* why;
  };

  RunNotes TypedWeather() const;

  ShownRuns shownRuns_;
  std::vector<WeatherBox> boxes_;
  QComboBox* cboBaroIs;
  QLabel* lblBaroIsWhy;
  QPushButton* cmdFromNewest;
  QLabel* lblFromNewest;
  QLabel* lblPrediction;
};

}  // namespace quillon
