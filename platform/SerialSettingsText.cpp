/*
 * Turns a settings text into SerialSettings and back: the four comma-separated fields are checked
 * in order and the first bad one throws, so a caller gets either fully checked settings or one
 * Failure that names the problem.
 */
#include "platform/SerialSettingsText.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "core/Failure.h"
#include "platform/SerialFailures.h"

namespace quillon {
namespace {

// Keeps empty fields: "9600,,8" gives three fields with the middle one empty, and an empty text
// gives one empty field.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',')) {
    fields.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  fields.push_back(text);
  return fields;
}

[[noreturn]] void Refuse(std::string_view text, const std::string& why) {
  throw Failure(kSerialUnsupported,
                "The port cannot use the settings \"" + std::string(text) + "\": " + why + ".");
}

}  // namespace

SerialSettings ParseSettingsText(std::string_view text) {
  const std::vector<std::string_view> fields = SplitAtCommas(text);
  if (fields.size() != 4)
    Refuse(text, "they are speed, parity, data bits and stop bits, as in 19200,n,8,1");

  SerialSettings settings;
  const std::string_view speed = fields[0];
  // from_chars accepts a minus sign but no plus sign or spaces. A value beyond int32_t reports out
  // of range, and "9600x" stops at the x so end falls short. "0" and "-5" parse but fail the
  // positive check.
  const auto [end, error] =
      std::from_chars(speed.data(), speed.data() + speed.size(), settings.speed);
  if (speed.empty() || error != std::errc() || end != speed.data() + speed.size() ||
      settings.speed <= 0)
    Refuse(text, "the speed must be a whole number of bits per second");

  const std::string_view parity = fields[1];
  // A field that is not exactly one character becomes the null letter, which is not in the letter
  // list, so it is refused too.
  const char letter = parity.size() == 1
                          ? static_cast<char>(std::tolower(static_cast<unsigned char>(parity[0])))
                          : '\0';
  if (std::string_view("eonms").find(letter) == std::string_view::npos)
    Refuse(text, "the parity must be E, O, N, M or S");
  settings.parity = letter;

  const std::string_view bits = fields[2];
  if (bits.size() != 1 || bits[0] < '5' || bits[0] > '8')
    Refuse(text, "the data bits must be 5, 6, 7 or 8");
  settings.dataBits = bits[0] - '0';

  const std::string_view stop = fields[3];
  if (stop != "1" && stop != "1.5" && stop != "2")
    Refuse(text, "the stop bits must be 1, 1.5 or 2");
  settings.stopBits = stop;
  return settings;
}

// Parity is stored in lower case, so "19200,E,8,1" parsed and written back gives "19200,e,8,1".
std::string SettingsText(const SerialSettings& settings) {
  return std::to_string(settings.speed) + "," + settings.parity + "," +
         std::to_string(settings.dataBits) + "," + settings.stopBits;
}

}  // namespace quillon
