/*
 * Keeps one device text per port number in the "Ports" section, keyed by PortName of the number.
 * Reading and writing the same number therefore use the same key.
 */
#include "platform/settings/PortsSection.h"

#include "core/AppTitle.h"
#include "platform/PortDevices.h"
#include "platform/SettingsStore.h"

namespace quillon {
namespace {
constexpr const char* kSection = "Ports";
}  // namespace

std::string PortsSection::Device(int16_t number) const {
  return store_.GetSetting(ApplicationTitle(), kSection, PortName(number), "");
}

void PortsSection::SetDevice(int16_t number, const std::string& device) {
  store_.SaveSetting(ApplicationTitle(), kSection, PortName(number), device);
}

}  // namespace quillon
