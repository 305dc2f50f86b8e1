/*
 * Keeps the Chart page's column choice as one text under the Chart section of the application's
 * settings.
 */
#include "platform/settings/ChartSection.h"

#include "core/AppTitle.h"
#include "platform/SettingsStore.h"

namespace quillon {
namespace {
constexpr const char* kSection = "Chart";
constexpr const char* kColumns = "Columns";
}  // namespace

ColumnChoice ChartSection::Columns() const {
  return ChoiceFromText(store_.GetSetting(ApplicationTitle(), kSection, kColumns, ""));
}

void ChartSection::SetColumns(const ColumnChoice& choice) {
  store_.SaveSetting(ApplicationTitle(), kSection, kColumns, ChoiceText(choice));
}

// Reads the stored choice afresh rather than a cached one, toggles the column and saves the result
// before returning it, so the returned choice matches what is stored.
ColumnChoice ChartSection::Tick(const std::vector<ChartColumn>& columns, size_t index, bool shown) {
  const ColumnChoice after = Toggle(columns, index, shown, Columns());
  SetColumns(after);
  return after;
}

}  // namespace quillon
