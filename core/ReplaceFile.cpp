#include "core/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "core/FileFailure.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as many as the system itself follows before ELOOP
constexpr std::string_view kPendingEnd = ".tmp";
constexpr size_t kPendingDigits = 8;

// ".run.csv.0123abcd.tmp" for run.csv: the new file while it is written.
std::string PendingName(const std::string& name, unsigned number) {
  char digits[kPendingDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", number);
  std::string pending(1, '.');
  pending.append(name).append(1, '.').append(digits).append(kPendingEnd);
  return pending;
}

bool IsPendingName(std::string_view entry, const std::string& name) {
  const size_t length = 1 + name.size() + 1 + kPendingDigits + kPendingEnd.size();
  if (entry.size() != length || entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry[1 + name.size()] != '.' || !entry.ends_with(kPendingEnd))
    return false;
  const std::string_view digits = entry.substr(name.size() + 2, kPendingDigits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Best effort: a leftover that cannot be removed is no reason to refuse the save.
void RemoveLeftovers(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (IsPendingName(entry->path().filename().string(), name) &&
        entry->symlink_status(ignored).type() == fs::file_type::regular)
      fs::remove(entry->path(), ignored);
  }
}

// The new file while it is written: closed and removed again unless it was moved into place.
class PendingFile {
 public:
  PendingFile(const fs::path& folder, const std::string& name) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = folder / PendingName(name, static_cast<unsigned>(random()));
      // Created exclusively: a file that happens to have the name is never reused.
      fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) throw FileFailure(errno);
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  ~PendingFile() {
    if (fd_ >= 0) close(fd_);
    if (!placed_) unlink(path_.c_str());
  }

  void Write(std::string_view content) {
    while (!content.empty()) {
      const ssize_t written = write(fd_, content.data(), content.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) throw FileFailure(written < 0 ? errno : 0);
      content.remove_prefix(static_cast<size_t>(written));
    }
  }

  void KeepPermissions(std::optional<mode_t> permissions) {
    if (permissions && fchmod(fd_, *permissions) != 0) throw FileFailure(errno);
  }

  // On the disk before it takes the old file's place, so a power cut leaves one or the other.
  void SyncAndClose() {
    if (fsync(fd_) != 0) throw FileFailure(errno);
    const int result = close(fd_);
    fd_ = -1;
    if (result != 0) throw FileFailure(errno);
  }

  void MoveTo(const fs::path& target) {
    if (std::rename(path_.c_str(), target.c_str()) != 0) throw FileFailure(errno);
    placed_ = true;
  }

 private:
  fs::path path_;
  int fd_ = -1;
  bool placed_ = false;
};

// The rename is lasting only once the folder is on the disk too. A folder this user may not
// read cannot be opened for that, and some file systems cannot sync a folder: nothing more can
// be done there, and the file itself is in place.
void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == EACCES) return;
    throw FileFailure(errno);
  }
  const int result = fsync(fd);
  const int error = errno;
  close(fd);
  if (result != 0 && error != EINVAL) throw FileFailure(error);
}

// Where a save to path lands: path itself, or the end of its chain of symbolic links, dangling
// or not. Anything there but a regular file is refused.
fs::path SaveTarget(const fs::path& path) {
  fs::path target = path;
  for (int link = 0; link <= kMostLinks; ++link) {
    struct stat info {};
    if (lstat(target.c_str(), &info) != 0) {
      if (errno == ENOENT) return target;  // a new name
      throw FileFailure(errno);
    }
    if (!S_ISLNK(info.st_mode)) {
      if (!S_ISREG(info.st_mode)) throw NotAFileFailure();
      return target;
    }
    // What the link leads to decides, not the text it holds: /proc/self/fd links name a pipe
    // "pipe:[N]", which as a path would be a new name.
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) throw NotAFileFailure();
    std::error_code error;
    const fs::path next = fs::read_symlink(target, error);
    if (error) throw FileFailure(error.value());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  throw FileFailure(ELOOP);
}

// Moving a new file into place would also pass a file that may not be written (read-only): it
// stays refused, as writing into it would be. Opening it to append changes nothing and needs no
// read permission; it must not wait, should a pipe have taken the name since the look.
mode_t WritablePermissions(const fs::path& target) {
  const int fd = open(target.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw FileFailure(errno);
  struct stat info {};
  const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  close(fd);
  if (!regular) throw NotAFileFailure();
  return info.st_mode & 07777;
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view content) {
  const fs::path target = SaveTarget(fs::path(path));
  std::optional<mode_t> permissions;
  struct stat info {};
  if (lstat(target.c_str(), &info) == 0) permissions = WritablePermissions(target);

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string name = target.filename().string();
  RemoveLeftovers(folder, name);
  PendingFile pending(folder, name);
  pending.Write(content);
  pending.KeepPermissions(permissions);
  pending.SyncAndClose();
  pending.MoveTo(target);
  SyncFolder(folder);
}

}  // namespace quillon
