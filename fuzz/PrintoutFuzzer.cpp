// The printout parser and the derived columns over a fresh table, one input a printout.
// Sanitizers are the judge: any crash, overflow or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/CalculateColumns.h"
#include "core/LineReader.h"
#include "core/ProcessDataLine.h"
#include "core/RunTable.h"
#include "fuzz/QuietReporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillon;
  if (size == 0) return 0;
  // The converter's path: lines as the line reader cuts them from a file.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      ::fmemopen(bytes.data(), bytes.size(), "rb"), &std::fclose);
  if (!file) return 0;

  static RunTable table;  // large; reset for every input as Capture does
  QuietReporter reporter;
  ClearArrays(table, reporter);
  LineReader lines(file.get());
  std::string line;
  while (lines.Next(line)) ProcessDataLine(table, reporter, line);
  CalculateColumns(table, reporter);
  return 0;
}
