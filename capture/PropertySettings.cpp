/*
 * Turns a port settings text into the dialog's pre-selections and back. Fields are read at fixed
 * offsets from the text's end, not by splitting at commas.
 */
#include "capture/PropertySettings.h"

#include "core/TextTrim.h"

namespace quillon {
namespace {

// The character at a position counted from 1, or nothing when the position is outside the text.
std::string CharacterAt(std::string_view text, long position) {
  if (position < 1 || position > static_cast<long>(text.size())) return {};
  return std::string(1, text[static_cast<size_t>(position - 1)]);
}

}  // namespace

std::string PortEntry(int index) { return "Com" + std::to_string(index + 1); }

SettingsPreselection PreselectSettings(std::string_view settings) {
  const long n = static_cast<long>(settings.size());
  // Worked example: "19200,n,8,1.5" has n = 13 and p = 2. That gives a speed length of 5
  // ("19200"), parity at position 7 ("n"), data bits at 9 ("8") and stop bits from index 10
  // ("1.5").
  const long p = settings.find('.') != std::string_view::npos ? 2 : 0;

  SettingsPreselection chosen;
  const long speedLength = n - p - 6;
  if (speedLength >= 0) chosen.speed = settings.substr(0, static_cast<size_t>(speedLength));

  const std::string parity = CharacterAt(settings, n - p - 4);
  constexpr std::string_view kLetters = "eonms";  // in the order of the parity entries
  // The letter's position in kLetters is the parity entry's index: "n" gives 2, which is "None".
  if (parity.size() == 1 && kLetters.find(parity[0]) != std::string_view::npos)
    chosen.parityIndex = static_cast<int>(kLetters.find(parity[0]));

  chosen.dataBits = CharacterAt(settings, n - p - 2);
  if (p + 1 <= n) chosen.stopBits = settings.substr(static_cast<size_t>(n - p - 1));
  return chosen;
}

std::string BuildSettingsText(std::string_view speed, std::string_view parity,
                              std::string_view dataBits, std::string_view stopBits) {
  std::string text(Trim(speed));
  text += ',';
  // Only the parity's first letter goes in; an empty parity leaves nothing between the commas,
  // e.g. "9600,,8,1".
  if (!parity.empty()) text += parity.front();
  text += ',';
  text += Trim(dataBits);
  text += ',';
  text += Trim(stopBits);
  return text;
}

}  // namespace quillon
