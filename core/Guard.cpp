/*
 * Formats the error box text and shows it under the common error title. For example, label
 * "CalculateColumns" with Failure 6 gives "CalculateColumns, error: 6 Occurred.  Overflow".
 */
#include "core/Guard.h"

namespace quillon {

std::string ErrorBoxText(std::string_view label, const Failure& failure) {
  std::string text(label);
  text += ", error: ";
  text += std::to_string(failure.Number());
  text += " Occurred.  ";
  text += failure.Description();
  return text;
}

void ReportFailure(Reporter& reporter, std::string_view label, const Failure& failure) {
  reporter.Show(kErrorTitle, ErrorBoxText(label, failure));
}

}  // namespace quillon
