#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace quillon {

// Reads a text file line by line, taking CR LF, CR and LF as line ends. A last line without a
// line end counts; nothing after the last line end makes a line. Bytes are passed through as
// they are. The caller owns the file and reads nothing else from it: the reader takes the file
// in blocks, since a locked read per byte is slow once several threads read files at once.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file) {}

  // The next line without its line end; false at the end of the file or after a read error.
  bool Next(std::string& line);

  // True when reading stopped because of a read error rather than the end of the file.
  bool Failed() const { return failed_; }

 private:
  // Makes sure a byte is waiting in the block; false at the end of the file or a read error.
  bool Fill();

  std::FILE* file_;
  bool failed_ = false;
  std::array<char, 16384> block_{};
  size_t at_ = 0;
  size_t end_ = 0;
};

}  // namespace quillon
