#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// Where the line end of the last complete received line stands, for the text that follows: an
// LF right after a CR belongs to the CR's line end even when the CR ended the previous block,
// and a line end right after a line cut for its length belongs to the cut.
enum class LineEndState : uint8_t { kNone, kAfterCr, kAfterCut };

// Application state shared by the windows; owned by the application object.
struct Module1 {
  bool UnsavedData = false;      // the run table holds data not yet saved
  std::string OpenedPath;        // last path chosen in Open
  std::string SavedPath;         // last path chosen in Save
  std::string LastRunLogPath;    // last path chosen in Open or Save: where new runs go
  bool CaptureComplete = false;  // the capture window has closed since the last Capture
  bool EchoOn = false;           // typed keys are shown as well as sent; false at every start
  std::string PendingLine;       // received text after the last line end
  LineEndState PendingLineEnd = LineEndState::kNone;
};

}  // namespace quillon
