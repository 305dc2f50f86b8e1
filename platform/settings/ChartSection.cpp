#include "platform/settings/ChartSection.h"

#include "core/AppTitle.h"
#include "platform/SettingsStore.h"

namespace quillon {
namespace {
constexpr const char* kSection = "Chart";
constexpr const char* kColumns = "Columns";
}  // namespace

std::string ChartSection::Columns() const {
  return store_.GetSetting(ApplicationTitle(), kSection, kColumns, "");
}

void ChartSection::SetColumns(const std::string& choice) {
  store_.SaveSetting(ApplicationTitle(), kSection, kColumns, choice);
}

}  // namespace quillon
