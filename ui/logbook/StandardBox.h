#pragma once

#include <QComboBox>

#include "analysis/CorrectionFactor.h"

namespace quillon {

class SettingsStore;

// The standard the logbook corrects to, as stored in the [Logbook] section; a choice is stored
// at once.
class StandardBox : public QComboBox {
  Q_OBJECT

 public:
  StandardBox(SettingsStore& settings, QWidget* parent);

  CorrectionStandard Standard() const;

 signals:
  void Chosen(quillon::CorrectionStandard standard);
};

}  // namespace quillon
