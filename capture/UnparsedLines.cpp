/*
 * Runs each received line through the normal parser with a reporter that holds its boxes back, so
 * a failing line is only counted and listed, and only the capture's first failure reaches the real
 * reporter. UnparsedListing then turns the listed lines into tool tip text.
 */
#include "capture/UnparsedLines.h"

#include "core/ProcessDataLine.h"
#include "core/Reporter.h"

namespace quillon {
namespace {

constexpr size_t kShownWidth = 60;

// Holds back the boxes one line's parse shows.
class HeldBoxes : public Reporter {
 public:
  void Show(const std::string& title, const std::string& text) override {
    // Only the first box is kept; for a line GetLineType rejects, that is GetLineType's own error
    // box.
    if (!any) first = {title, text};
    any = true;
  }
  bool any = false;
  std::pair<std::string, std::string> first;
};

}  // namespace

void UnparsedLines::Parse(RunTable& table, Reporter& reporter, std::string_view line) {
  HeldBoxes held;
  ProcessDataLine(table, held, line);
  // A line that showed no box was understood, even when it changed nothing.
  if (!held.any) return;
  ++count_;
  if (listed_.size() < kListed) listed_.emplace_back(line);
  if (count_ == 1) reporter.Show(held.first.first, held.first.second);
}

void UnparsedLines::Clear() {
  count_ = 0;
  listed_.clear();
}

std::string UnparsedCountText(int count) {
  if (count <= 0) return {};
  return std::to_string(count) + (count == 1 ? " line" : " lines") + " not understood";
}

std::string UnparsedListing(const UnparsedLines& unparsed) {
  std::string listing;
  for (const std::string& line : unparsed.Listed()) {
    if (!listing.empty()) listing += '\n';
    const std::string_view kept = std::string_view(line).substr(0, kShownWidth);
    for (const char c : kept) {
      const auto byte = static_cast<unsigned char>(c);
      // Bytes below 0x20 and from 0x7F to 0x9F, Latin-1's control ranges, become ".".
      const bool control = byte < 0x20 || (byte >= 0x7F && byte < 0xA0);
      listing += control ? '.' : c;
    }
    if (line.size() > kShownWidth) listing += "...";
  }
  const int more = unparsed.Count() - static_cast<int>(unparsed.Listed().size());
  // With 25 failures and 20 listed lines, this adds "and 5 more".
  if (more > 0) listing += "\nand " + std::to_string(more) + " more";
  return listing;
}

}  // namespace quillon
