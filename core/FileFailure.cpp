/*
 * Converts an errno value into a Failure, with a failure number grouped by kind and the system's
 * message as its description.
 */
#include "core/FileFailure.h"

#include <cerrno>
#include <cstring>

namespace quillon {
namespace {

constexpr int kDiskFull = 61;
constexpr int kPermissionDenied = 70;
constexpr int kFileAccessError = 75;
constexpr int kPathNotFound = 76;

int FailureNumber(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    // Not every platform defines EDQUOT; a quota that is used up is grouped with a full disk.
    case EDQUOT:
#endif
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENOENT:
    case ENOTDIR:
      return kPathNotFound;
    default:
      return kFileAccessError;
  }
}

}  // namespace

Failure FileFailure(int errorNumber) {
  // Zero names no system error, so a fixed description is used.
  if (errorNumber == 0) return {kFileAccessError, "Path/File access error"};
  return {FailureNumber(errorNumber), std::strerror(errorNumber)};
}

Failure NotAFileFailure() {
  return {kFileAccessError, "Not a regular file: a run log is saved only to a file"};
}

}  // namespace quillon
