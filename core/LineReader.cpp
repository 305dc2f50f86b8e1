#include "LineReader.h"

namespace quillon {

bool LineReader::Next(std::string& line) {
  line.clear();
  int c = 0;
  while ((c = std::getc(file_)) != EOF) {
    if (c == '\n') return true;
    if (c == '\r') {
      const int next = std::getc(file_);
      if (next != '\n' && next != EOF) std::ungetc(next, file_);
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  if (std::ferror(file_)) {
    failed_ = true;
    return false;
  }
  return !line.empty();
}

}  // namespace quillon
