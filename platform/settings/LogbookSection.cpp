/*
 * Reads and writes the logbook's folder, correction standard and column choice as text settings
 * under the application's title and the "Logbook" section. Each value goes through the settings
 * store held by reference, and each read asks for an empty text when nothing is stored.
 */
#include "platform/settings/LogbookSection.h"

#include "core/AppTitle.h"
#include "platform/SettingsStore.h"

namespace quillon {
namespace {
constexpr const char* kSection = "Logbook";
constexpr const char* kFolder = "Folder";
constexpr const char* kStandard = "CorrectTo";
constexpr const char* kColumns = "Columns";
}  // namespace

std::string LogbookSection::Folder() const {
  return store_.GetSetting(ApplicationTitle(), kSection, kFolder, "");
}

void LogbookSection::SetFolder(const std::string& folder) {
  store_.SaveSetting(ApplicationTitle(), kSection, kFolder, folder);
}

CorrectionStandard LogbookSection::Standard() const {
  // Only the exact stored name of J607 selects it. An empty, unknown or SAE name falls back to SAE
  // J1349, so a text that no longer matches StandardName reads back as J1349.
  const std::string name = store_.GetSetting(ApplicationTitle(), kSection, kStandard, "");
  return name == StandardName(CorrectionStandard::kStdJ607) ? CorrectionStandard::kStdJ607
                                                            : CorrectionStandard::kSaeJ1349;
}

void LogbookSection::SetStandard(CorrectionStandard standard) {
  store_.SaveSetting(ApplicationTitle(), kSection, kStandard, StandardName(standard));
}

ColumnChoice LogbookSection::Columns() const {
  return ChoiceFromText(store_.GetSetting(ApplicationTitle(), kSection, kColumns, ""));
}

void LogbookSection::SetColumns(const ColumnChoice& choice) {
  store_.SaveSetting(ApplicationTitle(), kSection, kColumns, ChoiceText(choice));
}

}  // namespace quillon
