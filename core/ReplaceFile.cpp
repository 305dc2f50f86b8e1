#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "FileFailure.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The new file while it is written: closed and removed again unless it was moved into place.
class PendingFile {
 public:
  explicit PendingFile(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      char suffix[16];
      std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
      std::string name(1, '.');
      name.append(target.filename().string()).append(suffix);
      path_ = folder / name;
      errno = 0;
      // "x": create exclusively, never reuse a file that happens to have the name.
      file_ = std::fopen(path_.c_str(), "wbx");
      if (file_ || errno != EEXIST) break;
    }
    if (!file_) throw FileFailure(errno);
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  ~PendingFile() {
    if (file_) std::fclose(file_);
    if (!placed_) std::remove(path_.c_str());
  }

  void Write(std::string_view content) {
    errno = 0;
    if (std::fwrite(content.data(), 1, content.size(), file_) != content.size() ||
        std::fflush(file_) != 0)
      throw FileFailure(errno);
  }

  void Close() {
    errno = 0;
    const int result = std::fclose(file_);
    file_ = nullptr;
    if (result != 0) throw FileFailure(errno);
  }

  void KeepPermissions(std::optional<fs::perms> permissions) {
    if (!permissions) return;
    std::error_code error;
    fs::permissions(path_, *permissions, error);
    if (error) throw FileFailure(error.value());
  }

  void MoveTo(const fs::path& target) {
    errno = 0;
    if (std::rename(path_.c_str(), target.c_str()) != 0) throw FileFailure(errno);
    placed_ = true;
  }

 private:
  fs::path path_;
  std::FILE* file_ = nullptr;
  bool placed_ = false;
};

// Writing through a link replaces the file it points to, as opening the link would have.
fs::path ResolveLink(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path : resolved;
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view content) {
  const fs::path target = ResolveLink(fs::path(path));
  std::optional<fs::perms> permissions;
  std::error_code error;
  if (const fs::file_status status = fs::status(target, error); !error && fs::exists(status)) {
    permissions = status.permissions();
    // Moving a new file into place would also pass a file that may not be written (read-only):
    // it stays refused, as writing into it would be. Opening it to append changes nothing.
    errno = 0;
    std::FILE* probe = std::fopen(target.c_str(), "ab");
    if (!probe) throw FileFailure(errno);
    std::fclose(probe);
  }

  PendingFile pending(target);
  pending.Write(content);
  pending.Close();
  pending.KeepPermissions(permissions);
  pending.MoveTo(target);
}

}  // namespace quillon
