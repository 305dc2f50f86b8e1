#include "GetNextField.h"

namespace quillon {

NextField GetNextField(const std::vector<std::string>& fields, std::string_view key, size_t from) {
  for (size_t i = from; i < fields.size(); ++i) {
    if (fields[i] != key) continue;
    if (i + 1 < fields.size()) return {fields[i + 1], i + 2};
    return {std::string(), i + 2};
  }
  return {std::string(), from};  // not found: the next key is searched from the same place
}

}  // namespace quillon
