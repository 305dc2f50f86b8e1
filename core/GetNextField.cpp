#include "core/GetNextField.h"

namespace quillon {

NextField GetNextField(FieldCursor from, std::string_view key) {
  FieldCursor cursor = from;
  for (std::string field; cursor.Next(field);) {
    if (field != key) continue;
    std::string value;
    cursor.Next(value);
    return {std::move(value), cursor, true};
  }
  return {std::string(), from, false};  // not found: the next key is searched from the same place
}

}  // namespace quillon
