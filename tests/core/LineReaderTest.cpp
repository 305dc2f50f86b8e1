/*
 * Checks LineReader, which reads lines from an open FILE, ending them at CR, LF or CR LF,
 * including a CR LF or a line that spans the reader's blocks.
 */
#include "core/LineReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

// Writes the bytes to a temporary file, reads every line back and expects no read failure; the
// unique_ptr closes the file when the helper returns.
std::vector<std::string> Lines(const std::string& bytes) {
  TempFolder folder;
  WriteBytes(folder / "f", bytes);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen((folder / "f").c_str(), "rb"), &std::fclose);
  LineReader reader(file.get());
  std::vector<std::string> lines;
  for (std::string line; reader.Next(line);) lines.push_back(line);
  EXPECT_FALSE(reader.Failed());
  return lines;
}

TEST(LineReaderTest, LineEndsOfEveryKindAlsoAcrossTheReadersBlocks) {
  const std::string longLine(16383, 'x');  // its CR ends one block, the LF starts the next
  const std::string huge(40000, 'y');      // a line over three blocks
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\n\r", {"", ""}},
      {"", {}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
      {longLine + "\r\nnext", {longLine, "next"}},
      {longLine + "\r", {longLine}},
      {huge + "\nz", {huge, "z"}},
  };
  // "\n\r" gives two empty lines, a final unended line is still returned, and the NUL case is
  // built with explicit lengths so the bytes after the NUL are kept.
  for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << c.bytes.substr(0, 20);
}

}  // namespace
}  // namespace quillon
