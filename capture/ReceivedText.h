#pragma once

#include <string_view>

namespace quillon {

class Reporter;
class RunTable;
class TextBox;
struct CaptureLog;
struct Module1;

// What the received text assembly works on: the capture window's text box, the shared state
// and where its boxes go (OK boxes titled with the application title).
struct Assembly {
  TextBox& box;
  Module1& module1;    // PendingLine
  CaptureLog& log;     // the raw capture log
  RunTable& runTable;  // filled through ProcessDataLine
  Reporter& reporter;
};

// Shows one block of received text, cuts it into lines at carriage returns, writes each
// complete line to the raw capture log and hands it to ProcessDataLine.
void AppendReceivedText(const Assembly& assembly, std::string_view text);

// Replays the raw capture log through AppendReceivedText without writing to it.
void LoadDatFile(const Assembly& assembly);

}  // namespace quillon
