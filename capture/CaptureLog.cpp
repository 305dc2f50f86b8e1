#include "capture/CaptureLog.h"

#include <cerrno>
#include <system_error>

namespace quillon {
namespace {

Failure LogFailure(int number, const std::string& what, const std::string& path, int error) {
  if (error == 0) error = EIO;  // the C library did not say why
  return {number, "The raw capture log " + path + " cannot be " + what + ": " +
                      std::generic_category().message(error) + "."};
}

}  // namespace

void CaptureLog::Close() {
  file.reset();
  CaptureLogOpen = false;
}

std::optional<Failure> CaptureLog::WriteLine(std::string_view line) {
  if (!CaptureLogOpen) {
    CaptureLogOpen = true;
    errno = 0;
    // Binary mode: the line end is written as CR LF on every system, bytes go out unchanged.
    file.reset(std::fopen(CaptureLogPath.c_str(), "wb"));
    if (!file) return LogFailure(kCaptureLogCreateFailed, "created", CaptureLogPath, errno);
  }
  if (!file) return std::nullopt;  // given up for this capture after a failure

  errno = 0;
  const bool written = std::fwrite(line.data(), 1, line.size(), file.get()) == line.size() &&
                       std::fwrite("\r\n", 1, 2, file.get()) == 2 && std::fflush(file.get()) == 0;
  if (written) return std::nullopt;
  const int error = errno;
  file.reset();
  return LogFailure(kCaptureLogWriteFailed, "written", CaptureLogPath, error);
}

}  // namespace quillon
