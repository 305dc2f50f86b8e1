#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Failure.h"

namespace quillon {

// The raw capture log "QuillonV2.dat": state that outlives the capture window.
//
// CaptureLogOpen is true from the first complete line of a capture until Close(). When creating
// or writing the file fails, the file is dropped but CaptureLogOpen stays true, so the rest of
// that capture neither retries nor reports again: the log never has a hole in the middle, and
// the racer sees one box per capture instead of one per line.
struct CaptureLog {
  std::string CaptureLogPath;
  bool CaptureLogOpen = false;
  bool ReplayingCaptureLog = false;
  // The open file while CaptureLogOpen; at most one.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};

  // Closes the file (if open) and clears CaptureLogOpen, so the next line starts a new log.
  void Close();

  // Writes one complete line ended by CR LF, creating or truncating the file first when
  // CaptureLogOpen is false. Returns the failure to report when creating or writing failed.
  // Each line is flushed, so the log is complete on disk up to the last line received.
  std::optional<Failure> WriteLine(std::string_view line);
};

// Failure numbers of the raw capture log (the box shows only the description).
inline constexpr int kCaptureLogCreateFailed = 75;  // the file cannot be created
inline constexpr int kCaptureLogWriteFailed = 57;   // a line cannot be written

}  // namespace quillon
