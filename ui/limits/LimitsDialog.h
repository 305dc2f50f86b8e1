#pragma once

#include <QDialog>
#include <array>

#include "analysis/CheckLimits.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace quillon {

// The thresholds of the checks, a box each, and the racer's own rules, a row each. A box or a
// cell that does not hold a number says why below the boxes, and OK waits until it does.
class LimitsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LimitsDialog(const CheckLimits& limits, QWidget* parent = nullptr);

  // What the boxes and rows hold; meaningful while Problem() is empty.
  CheckLimits Limits() const;
  // The first value that is not usable, in a sentence; empty when all are.
  QString Problem() const;

  void cmdAddRule_Click();
  void cmdRemoveRule_Click();
  void cmdRestoreDefaults_Click();

 private:
  static constexpr size_t kThresholds = 7;
  void ShowThresholds(const CheckLimits& limits);
  void AddRule(const UserRule& rule);
  void Recheck();

  std::array<QLineEdit*, kThresholds> boxes_{};
  QTableWidget* tblRules;
  QLabel* lblProblem;
  QDialogButtonBox* buttons_;
};

}  // namespace quillon
