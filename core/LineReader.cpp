#include "core/LineReader.h"

#include <algorithm>

namespace quillon {

bool LineReader::Fill() {
  if (at_ < end_) return true;
  if (failed_) return false;
  end_ = std::fread(block_.data(), 1, block_.size(), file_);
  at_ = 0;
  if (end_ == 0) failed_ = std::ferror(file_) != 0;
  return end_ > 0;
}

bool LineReader::Next(std::string& line) {
  line.clear();
  while (Fill()) {
    const char* start = block_.data() + at_;
    const char* last = block_.data() + end_;
    const char* stop = std::find_if(start, last, [](char c) { return c == '\r' || c == '\n'; });
    line.append(start, stop);
    at_ = static_cast<size_t>(stop - block_.data());
    if (at_ == end_) continue;  // the line goes on in the next block
    const char lineEnd = block_[at_++];
    // An LF right after a CR belongs to the same line end, also across blocks.
    if (lineEnd == '\r' && Fill() && block_[at_] == '\n') ++at_;
    return true;
  }
  return !failed_ && !line.empty();
}

}  // namespace quillon
