#include "analysis/CellValue.h"

#include "core/Failure.h"
#include "core/TextNumber.h"

namespace quillon {

std::optional<double> CellValue(std::string_view text) {
  if (text == "YES") return 1.0;
  if (text == "NO") return 0.0;
  try {
    return ToNumber(text);
  } catch (const Failure&) {
    return std::nullopt;  // text, or a number too large to draw
  }
}

}  // namespace quillon
