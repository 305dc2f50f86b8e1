#include "platform/qt/QtSettingsStore.h"

#include <QSettings>
#include <QStringList>

namespace quillon {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::string QtSettingsStore::GetSetting(const std::string& appName, const std::string& section,
                                        const std::string& key, const std::string& defaultValue) {
  QSettings settings(QSettings::UserScope, FromUtf8(appName));
  settings.beginGroup(FromUtf8(section));
  const QVariant value = settings.value(FromUtf8(key));
  if (!value.isValid()) return defaultValue;
  // A hand-edited file with an unquoted "19200,n,8,1" reads back as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  return value.toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& appName, const std::string& section,
                                  const std::string& key, const std::string& value) {
  QSettings settings(QSettings::UserScope, FromUtf8(appName));
  settings.beginGroup(FromUtf8(section));
  settings.setValue(FromUtf8(key), FromUtf8(value));
  settings.sync();  // a failure is ignored, as every caller would ignore it
}

}  // namespace quillon
