// quillon-logbook over a team's season, the folder of 10,000 run logs the logbook window's
// benchmark reads: the files read on one thread and on several, and the whole command from the
// walk to the CSV written.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "bench/LogbookRunsFolder.h"
#include "tools/Logbook.h"
#include "tools/ReadLogbookFolder.h"

namespace quillon {
namespace {

// Counts what is written and keeps none of it.
class CountingBuffer : public std::streambuf {
 public:
  std::streamsize written = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    written += count;
    return count;
  }
  int_type overflow(int_type c) override {
    ++written;
    return traits_type::not_eof(c);
  }
};

void BM_ReadFolder(benchmark::State& state) {
  const std::string folder = LogbookRunsFolder().native();
  ReadLogbookFolder(folder, 2, CheckLimits{});  // warms the page cache
  for (auto _ : state) {
    const LogbookFolder read =
        ReadLogbookFolder(folder, static_cast<unsigned>(state.range(0)), CheckLimits{});
    if (read.runs.size() != kBenchRuns) state.SkipWithError("not every run was read");
    benchmark::DoNotOptimize(read.runs.data());
  }
}
BENCHMARK(BM_ReadFolder)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LogbookCommand(benchmark::State& state) {
  const std::string folder = LogbookRunsFolder().native();
  std::streamsize written = 0;
  for (auto _ : state) {
    CountingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    if (RunLogbook({folder}, out, err) != kLogbookDone) state.SkipWithError(err.str().c_str());
    written = buffer.written;
  }
  state.counters["csv_MB"] = static_cast<double>(written) / (1 << 20);
  state.counters["threads"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_LogbookCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quillon
