#include "analysis/CompareRun.h"

#include <memory>
#include <utility>

#include "core/RunLogFile.h"

namespace quillon {

bool ReadCompareRun(const std::string& path, CompareRun& run, Reporter& reporter) {
  // Read into a run of its own (on the heap: a table is large), so a failed read changes nothing.
  auto loaded = std::make_unique<CompareRun>();
  loaded->path = path;
  ClearArrays(loaded->table, reporter);
  if (ReadRunLog(path, loaded->notes, loaded->table, reporter) == ReadResult::kNotRead)
    return false;
  run = std::move(*loaded);
  return true;
}

}  // namespace quillon
