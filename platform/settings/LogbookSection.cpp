#include "platform/settings/LogbookSection.h"

#include "core/AppTitle.h"
#include "platform/SettingsStore.h"

namespace quillon {
namespace {
constexpr const char* kSection = "Logbook";
constexpr const char* kFolder = "Folder";
}  // namespace

std::string LogbookSection::Folder() const {
  return store_.GetSetting(ApplicationTitle(), kSection, kFolder, "");
}

void LogbookSection::SetFolder(const std::string& folder) {
  store_.SaveSetting(ApplicationTitle(), kSection, kFolder, folder);
}

}  // namespace quillon
