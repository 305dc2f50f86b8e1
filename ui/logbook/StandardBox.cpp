/*
 * A box for choosing the correction standard. It lists SAE J1349 and J607, each item carrying the
 * enum's value as its data, and starts on the standard stored in the [Logbook] section. Each later
 * choice is stored at once and emitted as Chosen.
 */
#include "ui/logbook/StandardBox.h"

#include "platform/settings/LogbookSection.h"

namespace quillon {

StandardBox::StandardBox(SettingsStore& settings, QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("cboStandard"));
  for (const CorrectionStandard standard :
       {CorrectionStandard::kSaeJ1349, CorrectionStandard::kStdJ607})
    addItem(QString::fromLatin1(StandardName(standard)), static_cast<int>(standard));
  setCurrentIndex(findData(static_cast<int>(LogbookSection(settings).Standard())));
  setToolTip(QStringLiteral(
      "The standard air the CF and the corrected columns, their totals, the chart and Export use"));
  // This is connected after the stored index is set, so the initial choice is neither written back
  // nor emitted.
  connect(this, &QComboBox::currentIndexChanged, this, [this, &settings] {
    LogbookSection(settings).SetStandard(Standard());
    emit Chosen(Standard());
  });
}

CorrectionStandard StandardBox::Standard() const {
  return static_cast<CorrectionStandard>(currentData().toInt());
}

}  // namespace quillon
