/*
 * Keeps the port dialog's last texts in the "Properties" section. Every getter and setter goes
 * through Get and Set with a fixed key literal, so a key's spelling must match between its getter
 * and its setter or the value read back is empty.
 */
#include "platform/settings/PropertiesSection.h"

#include "core/AppTitle.h"
#include "platform/SettingsStore.h"

namespace quillon {
namespace {
constexpr const char* kSection = "Properties";
}  // namespace

std::string PropertiesSection::Get(const char* key) const {
  return store_.GetSetting(ApplicationTitle(), kSection, key, "");
}

void PropertiesSection::Set(const char* key, const std::string& value) {
  store_.SaveSetting(ApplicationTitle(), kSection, key, value);
}

std::string PropertiesSection::Settings() const { return Get("Settings"); }
std::string PropertiesSection::CommPort() const { return Get("CommPort"); }
std::string PropertiesSection::Handshaking() const { return Get("Handshaking"); }

void PropertiesSection::SetSettings(const std::string& text) { Set("Settings", text); }
void PropertiesSection::SetCommPort(const std::string& number) { Set("CommPort", number); }
void PropertiesSection::SetHandshaking(const std::string& number) { Set("Handshaking", number); }
// The flag is stored as the text "True" or "False", not as a number.
void PropertiesSection::SetEcho(bool on) { Set("Echo", on ? "True" : "False"); }

}  // namespace quillon
