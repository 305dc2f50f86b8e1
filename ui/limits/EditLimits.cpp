#include "ui/limits/EditLimits.h"

#include <QLocale>

#include "app/AppContext.h"
#include "platform/Clock.h"
#include "platform/settings/LimitsSection.h"
#include "ui/limits/LimitsDialog.h"

namespace quillon {

bool EditLimits(AppContext& context, QWidget* parent) {
  LimitsSection section(context.settings);
  LimitsDialog dialog(section.Limits().limits, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  section.SetLimits(dialog.Limits());
  // Written as the Notes page writes a date, whatever the racer's locale.
  section.SetChangedOn(
      QLocale::c().toString(context.clock.Now(), QStringLiteral("MM-dd-yyyy")).toStdString());
  return true;
}

}  // namespace quillon
