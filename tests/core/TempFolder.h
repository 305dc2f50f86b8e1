/*
 * Gives each test its own uniquely named folder under the system temp directory, which is removed
 * with everything in it when the object is destroyed. Paths inside it are built with operator/,
 * Listing shows what a test left behind, and ReadBytes and WriteBytes move whole files as raw
 * bytes.
 */
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quillon {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillon-XXXXXX").string();
    // mkdtemp overwrites the six X's of the buffer in place, so the pattern must live in a
    // writable string.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted so that only one object ever removes the folder.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& Path() const { return path_; }

  // Names of everything in the folder, sorted.
  std::string Listing() const {
    std::string names;
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    // Each name is followed by one space, so an empty folder lists as "" and a single file as
    // "run.csv ".
    for (const std::string& name : entries) names += name + " ";
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
  // Binary mode keeps "\r\n" line ends byte for byte; a missing file reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace quillon
