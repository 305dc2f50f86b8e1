// The received text assembly: the input arrives in blocks of sizes the input itself chooses.
// Without backspaces (whose meaning depends on where a block starts) the blocks must give the
// same lines, raw capture log, run table and boxes as the whole text in one block.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "capture/CaptureLog.h"
#include "capture/ReceivedText.h"
#include "core/Module1.h"
#include "core/RunTable.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietReporter.h"
#include "fuzz/WorkFolder.h"
#include "platform/fake/FakeTextBox.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One capture from a loaded capture window to the closed port. The table is large, so each
// capture keeps its own for the whole fuzzing run and resets it as Capture does.
struct Capture {
  explicit Capture(const std::string& logName) {
    log.CaptureLogPath = (WorkFolder() / logName).string();
  }
  void Start() {
    box = FakeTextBox();
    module1 = Module1();
    std::error_code ignored;
    fs::remove(log.CaptureLogPath, ignored);
    reporter.texts.clear();
    ClearArrays(table, reporter);
  }
  void Receive(std::string_view block) {
    AppendReceivedText({box, module1, log, table, reporter}, block);
  }
  std::string Finish() {
    log.Close();
    return ReadBytes(log.CaptureLogPath);
  }

  FakeTextBox box;
  Module1 module1;
  CaptureLog log;
  RunTable table;
  QuietReporter reporter;
};

void CompareTables(const RunTable& whole, const RunTable& split) {
  FuzzCheck(whole.RowCount == split.RowCount, "RowCount");
  FuzzCheck(whole.ColumnCount == split.ColumnCount, "ColumnCount");
  // Rows past the count are as the reset left them in both.
  const int rows = std::min<int>(whole.RowCount, RunTable::kMaxRow);
  for (int c = 0; c <= RunTable::kMaxColumn; ++c) {
    if (whole.Columns(c).Name != split.Columns(c).Name) FuzzFail("column " + std::to_string(c));
    for (int r = 0; r <= rows; ++r)
      if (whole.Cells(c, r) != split.Cells(c, r))
        FuzzFail("cell " + std::to_string(c) + " of row " + std::to_string(r));
  }
}

// The log a capture of text must leave: a line ends at CR, LF or CR LF and is written with
// CR LF; a line that reaches 4096 characters is ended there, and a line end right after that
// belongs to the cut.
std::string ExpectedLog(std::string_view text, std::string& pending) {
  std::string log;
  pending.clear();
  bool afterCr = false;
  bool afterCut = false;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      const bool lfOfCrLf = afterCr && c == '\n';
      if (!lfOfCrLf && !afterCut) {
        log += pending + "\r\n";
        pending.clear();
      }
      afterCr = c == '\r' && !lfOfCrLf;
      afterCut = false;
      continue;
    }
    afterCr = afterCut = false;
    pending += c;
    if (pending.size() == 4096) {
      log += pending + "\r\n";
      pending.clear();
      afterCut = true;
    }
  }
  return log;
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillon;
  if (size < 2) return 0;
  // The first byte seeds the block sizes: 1 to 64 characters.
  uint32_t seed = data[0] + 1u;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  static Capture split("split.dat");
  split.Start();
  for (size_t at = 0; at < text.size();) {
    seed = seed * 1103515245u + 12345u;
    const size_t length = 1 + (seed >> 16) % 64;
    split.Receive(text.substr(at, length));
    at += length;
  }
  const std::string splitLog = split.Finish();
  if (text.find('\b') != std::string_view::npos) return 0;

  static Capture whole("whole.dat");
  whole.Start();
  whole.Receive(text);
  const std::string wholeLog = whole.Finish();

  std::string pending;
  FuzzCheck(wholeLog == ExpectedLog(text, pending), "raw capture log of one block");
  FuzzCheck(splitLog == wholeLog, "raw capture log of many blocks");
  FuzzCheck(whole.module1.PendingLine == pending, "pending line of one block");
  FuzzCheck(split.module1.PendingLine == pending, "pending line of many blocks");
  FuzzCheck(split.reporter.texts == whole.reporter.texts, "boxes");
  CompareTables(whole.table, split.table);
  // Past 16000 characters the box drops its oldest text, at points that depend on the blocks;
  // below half of that it cannot have dropped any, even with every line end shown as two.
  if (text.size() <= 8000) FuzzCheck(split.box.Text() == whole.box.Text(), "text box");
  return 0;
}
