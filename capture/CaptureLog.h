#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace quillon {

// The raw capture log "QuillonV2.dat": state that outlives the capture window.
struct CaptureLog {
  std::string CaptureLogPath;
  bool CaptureLogOpen = false;
  bool ReplayingCaptureLog = false;
  // The open file while CaptureLogOpen; at most one.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};

  // Closes the file (if open) and clears CaptureLogOpen.
  void Close();
};

}  // namespace quillon
