#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class Reporter;
class RunTable;

// The printout lines the parser did not understand during one capture. A wrong speed or line
// noise makes every line fail: only the first failure's box is shown, later ones are counted
// and the first few listed, so the window never disappears under boxes it cannot be closed
// from. The parse itself is ProcessDataLine's, unchanged.
class UnparsedLines {
 public:
  static constexpr size_t kListed = 20;  // lines kept for the listing

  // Hands line to ProcessDataLine. When the parser reports a failure, the line is counted;
  // the first failing line of the capture shows the first of its boxes through reporter.
  void Parse(RunTable& table, Reporter& reporter, std::string_view line);

  // A new capture: the next failure shows its box again.
  void Clear();

  int Count() const { return count_; }
  const std::vector<std::string>& Listed() const { return listed_; }

 private:
  int count_ = 0;
  std::vector<std::string> listed_;
};

// "1 line not understood", "17 lines not understood"; empty for none.
std::string UnparsedCountText(int count);

// The listed lines, one a line, for a tool tip: control characters as ".", each line cut to
// 60 characters with "...", and "and N more" when more failed than are listed.
std::string UnparsedListing(const UnparsedLines& unparsed);

}  // namespace quillon
