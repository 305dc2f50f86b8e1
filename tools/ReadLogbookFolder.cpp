#include "tools/ReadLogbookFolder.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "analysis/ListRunLogs.h"

namespace quillon {

LogbookFolder ReadLogbookFolder(const std::string& folder, unsigned threads,
                                const CheckLimits& limits) {
  const RunLogListing listing = ListRunLogs(folder);
  const std::vector<std::string>& files = listing.files;
  std::vector<RunSummary> read(files.size());
  // Each thread takes the next file not yet taken and writes only that file's own row.
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < files.size(); i = next++) read[i] = SummariseRun(files[i], limits);
  };
  {
    std::vector<std::jthread> helpers;
    const size_t wanted = std::min<size_t>(std::max(threads, 1u), files.size());
    for (size_t t = 1; t < wanted; ++t) helpers.emplace_back(work);
    work();
  }

  LogbookFolder result;
  result.skipped = listing.skipped;
  result.runs.reserve(read.size());
  for (RunSummary& run : read) {
    if (run.gone)
      ++result.skipped;  // its folder went away during the scan
    else
      result.runs.push_back(std::move(run));
  }
  return result;
}

}  // namespace quillon
