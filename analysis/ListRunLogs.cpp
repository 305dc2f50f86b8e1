#include "analysis/ListRunLogs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace quillon {
namespace {

namespace fs = std::filesystem;

bool HasCsvExtension(const std::string& name) {
  if (name.size() < 5) return false;  // ".csv" alone is a hidden file without a name
  const std::string tail = name.substr(name.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'c' && (tail[2] | 0x20) == 's' &&
         (tail[3] | 0x20) == 'v';
}

struct Folder {
  fs::path walked;     // as reached from the chosen folder
  fs::path canonical;  // with every link resolved: what "visited once" compares
  bool viaLink = false;
};

// A file reached on several ways is listed under its own path rather than through a link.
struct Found {
  std::string path;
  bool viaLink = false;
};

class Walk {
 public:
  RunLogListing listing;

  void Start(const fs::path& root) {
    std::error_code error;
    const fs::path canonical = fs::canonical(root, error);
    if (error || !fs::is_directory(canonical, error)) {
      ++listing.skipped;
      return;
    }
    visited_.insert(canonical.native());
    pending_.push_back({root, canonical});
  }

  // Folders reached through links wait until the real ones are walked, so that a folder that is
  // both is walked under its own path.
  bool Next(const std::function<bool()>& stop) {
    std::vector<Folder>& from = pending_.empty() ? linked_ : pending_;
    if (from.empty() || (stop && stop())) return false;
    const Folder folder = std::move(from.back());
    from.pop_back();
    std::error_code error;
    fs::directory_iterator entry(folder.walked, error);
    if (error) {
      ++listing.skipped;
      return true;
    }
    for (const fs::directory_iterator end; entry != end;) {
      Take(*entry, folder);
      entry.increment(error);
      if (error) {
        ++listing.skipped;  // the folder went away or broke while it was read
        break;
      }
    }
    return true;
  }

 private:
  void Take(const fs::directory_entry& entry, const Folder& folder) {
    std::error_code error;
    const std::string name = entry.path().filename().native();
    const bool csv = HasCsvExtension(name);
    const fs::file_status own = entry.symlink_status(error);
    if (error) {
      if (csv) ++listing.skipped;
      return;
    }
    const bool link = fs::is_symlink(own);
    const fs::file_status target = link ? entry.status(error) : own;
    if (error) {
      // A dangling link is no run log; a loop of links is worth counting whatever its name.
      if (csv || error == std::errc::too_many_symbolic_link_levels) ++listing.skipped;
      return;
    }
    if (fs::is_directory(target)) {
      const fs::path canonical =
          link ? fs::canonical(entry.path(), error) : folder.canonical / name;
      if (error)
        ++listing.skipped;
      else if (visited_.insert(canonical.native()).second)
        (link ? linked_ : pending_).push_back({entry.path(), canonical, link || folder.viaLink});
      return;
    }
    if (!csv) return;
    if (!fs::is_regular_file(target)) {
      ++listing.skipped;
      return;
    }
    const fs::path canonical = link ? fs::canonical(entry.path(), error) : folder.canonical / name;
    if (error) {
      ++listing.skipped;
      return;
    }
    const Found found{entry.path().native(), link || folder.viaLink};
    const auto [known, added] = found_.try_emplace(canonical.native(), found);
    if (!added && known->second.viaLink && !found.viaLink) known->second = found;
  }

 public:
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    files.reserve(found_.size());
    for (const auto& [canonical, found] : found_) files.push_back(found.path);
    std::sort(files.begin(), files.end());
    return files;
  }

 private:
  std::vector<Folder> pending_;
  std::vector<Folder> linked_;
  std::set<std::string> visited_;
  std::map<std::string, Found> found_;
};

}  // namespace

RunLogListing ListRunLogs(const std::string& folder, const std::function<bool()>& stop) {
  Walk walk;
  walk.Start(folder);
  while (walk.Next(stop)) {
  }
  walk.listing.files = walk.Files();
  return std::move(walk.listing);
}

}  // namespace quillon
