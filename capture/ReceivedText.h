#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

class Reporter;
class RunTable;
class TextBox;
class UnparsedLines;
struct CaptureLog;
struct Module1;

// What the received text assembly works on: the capture window's text box, the shared state
// and where its boxes go (OK boxes titled with the application title).
struct Assembly {
  TextBox& box;
  Module1& module1;    // PendingLine and its line end state
  CaptureLog& log;     // the raw capture log
  RunTable& runTable;  // filled through ProcessDataLine
  Reporter& reporter;
  // When given, only the first line the parser fails on shows its box; later ones are counted.
  UnparsedLines* unparsed = nullptr;
};

// The box stays bounded: before a block, a box past kBoxLimit characters drops its first
// kBoxDrop; and it never holds more than kBoxLimit + kBoxDrop after a block: a block that
// would pass that (a backlog read at once) leaves the box with its last kBoxLimit characters.
inline constexpr int32_t kBoxLimit = 16000;
inline constexpr int32_t kBoxDrop = 4096;

// Shows one block of received text, cuts it into lines (at CR, LF or CR LF; see SplitLines),
// writes each complete line to the raw capture log and hands it to ProcessDataLine.
void AppendReceivedText(const Assembly& assembly, std::string_view text);

// Ends the line in progress where it stands, as when the port goes away in its middle: the raw
// log keeps it as a line and the box breaks it there, so the next text starts a line of its own.
// It is not parsed: a value cut in its middle would be read as another number.
void EndPendingLine(const Assembly& assembly);

// Replays the raw capture log through AppendReceivedText without writing to it.
void LoadDatFile(const Assembly& assembly);

}  // namespace quillon
