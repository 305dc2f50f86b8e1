#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillon {

// The entries of the settings dialog's lists, in the order they are shown.
inline constexpr int kPortEntryCount = 16;  // "Com1" .. "Com16": entry k is port number k + 1
inline constexpr std::array<const char*, 16> kSpeedEntries = {
    "110",   "300",   "600",   "1200",  "2400",  "4800",   "9600",   "14400",
    "19200", "28800", "38400", "56000", "57600", "115200", "128000", "256000"};
inline constexpr std::array<const char*, 5> kDataBitsEntries = {"4", "5", "6", "7", "8"};
inline constexpr std::array<const char*, 5> kParityEntries = {"Even", "Odd", "None", "Mark",
                                                              "Space"};
inline constexpr std::array<const char*, 3> kStopBitsEntries = {"1", "1.5", "2"};
inline constexpr std::array<const char*, 4> kFlowCaptions = {"None", "Xon/Xoff", "RTS", "Xon/RTS"};
inline constexpr std::array<const char*, 2> kEchoCaptions = {"Off", "On"};

std::string PortEntry(int index);  // "Com" followed by index + 1

// What LoadPropertySettings pre-selects for a settings text such as "19200,n,8,1.5": the texts
// to look up in the speed, data bits and stop bits lists (empty when the text is too short to
// hold them) and the parity entry (-1 for none). A "." anywhere means the stop bits take three
// characters, so the other fields sit two characters further from the end.
struct SettingsPreselection {
  std::string speed;
  int parityIndex = -1;
  std::string dataBits;
  std::string stopBits;
};
SettingsPreselection PreselectSettings(std::string_view settings);

// The settings text OK hands the port: the speed, the parity entry's first letter (nothing when
// no parity is chosen), the data bits and the stop bits, each trimmed of blanks, joined by
// commas, e.g. "9600,N,8,1".
std::string BuildSettingsText(std::string_view speed, std::string_view parity,
                              std::string_view dataBits, std::string_view stopBits);

}  // namespace quillon
