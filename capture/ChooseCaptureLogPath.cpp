#include "capture/ChooseCaptureLogPath.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Trying is the only answer that holds for read-only mounts, ACLs and the like. The probe has a
// name of its own so that an existing raw capture log is never touched.
bool CanCreateFileIn(const fs::path& dir) {
  std::error_code error;
  if (!fs::is_directory(dir, error)) return false;
  const fs::path probe = dir / ".QuillonV2.dat.probe";
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (file == nullptr) return false;
  std::fclose(file);
  fs::remove(probe, error);
  return true;
}

bool IsInstalledDir(const std::string& programDir, const std::string& installedDir) {
  std::error_code error;
  // equivalent() sees through links such as /bin -> /usr/bin.
  return !installedDir.empty() && fs::equivalent(programDir, installedDir, error);
}

}  // namespace

std::string ChooseCaptureLogPath(const std::string& programDir, const std::string& userDataDir,
                                 const std::string& installedDir) {
  if (userDataDir.empty() ||
      (!IsInstalledDir(programDir, installedDir) && CanCreateFileIn(programDir))) {
    return (fs::path(programDir) / kCaptureLogName).string();
  }
  std::error_code error;
  // A failure here shows later, as the box about the log that cannot be created.
  fs::create_directories(userDataDir, error);
  return (fs::path(userDataDir) / kCaptureLogName).string();
}

}  // namespace quillon
