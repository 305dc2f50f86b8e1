#pragma once

#include <string>

namespace quillon {

inline constexpr const char* kCaptureLogName = "QuillonV2.dat";

// Where the raw capture log lives: "QuillonV2.dat" in the program's directory when a file can be
// created there, otherwise in the per-user data folder (created when missing), since an
// installed program's directory is not writable for a user. A program run from installedDir
// (where the install put it) always uses the per-user folder: run by root it could write into
// bin, but that log would then be shared by every user. The capture window passes
// QCoreApplication::applicationDirPath() and QStandardPaths::writableLocation(AppDataLocation).
std::string ChooseCaptureLogPath(const std::string& programDir, const std::string& userDataDir,
                                 const std::string& installedDir = {});

}  // namespace quillon
