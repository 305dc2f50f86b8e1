#include "capture/SplitLines.h"

namespace quillon {
namespace {

constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;

}  // namespace

std::string SplitLines(std::string_view text, std::string& pending, LineEndState& state,
                       const std::function<void(const std::string&)>& onLine) {
  std::string shown;
  shown.reserve(text.size() + text.size() / 16);
  const auto endLine = [&] {
    onLine(pending);
    pending.clear();
  };

  for (const char c : text) {
    if (c == kCarriageReturn || c == kLineFeed) {
      if (state == LineEndState::kAfterCr && c == kLineFeed) {
        state = LineEndState::kNone;  // shown with its CR already
        continue;
      }
      // Right after a cut the line has already ended; the box still shows the break.
      if (state != LineEndState::kAfterCut) endLine();
      state = c == kCarriageReturn ? LineEndState::kAfterCr : LineEndState::kNone;
      shown += "\r\n";
      continue;
    }
    state = LineEndState::kNone;
    pending += c;
    shown += c;
    if (pending.size() >= kLongestLine) {
      endLine();
      state = LineEndState::kAfterCut;
    }
  }
  return shown;
}

}  // namespace quillon
