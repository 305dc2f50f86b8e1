#pragma once

#include <string>

namespace quillon {

// Application state shared by the windows; owned by the application object.
struct Module1 {
  bool UnsavedData = false;      // the run table holds data not yet saved
  std::string OpenedPath;        // last path chosen in Open
  std::string SavedPath;         // last path chosen in Save
  std::string LastRunLogPath;    // last path chosen in Open or Save: where new runs go
  bool CaptureComplete = false;  // the capture window has closed since the last Capture
  bool EchoOn = false;           // typed keys are shown as well as sent; false at every start
  std::string PendingLine;       // received text after the last carriage return
};

}  // namespace quillon
