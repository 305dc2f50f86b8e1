#include "analysis/ListRunLogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/RunAsNobody.h"
#include "tests/core/TempFolder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// The listed paths relative to the folder.
std::vector<std::string> Relative(const RunLogListing& listing, const TempFolder& folder) {
  std::vector<std::string> names;
  for (const std::string& path : listing.files)
    names.push_back(fs::path(path).lexically_relative(folder.Path()).native());
  return names;
}

TEST(ListRunLogsTest, FindsCsvFilesInEverySubfolderOnce) {
  TempFolder folder;
  fs::create_directories(folder / "2004/june");
  // ".csv" alone and "d.csv.bak" are not listed, while any case of the extension is. Names that
  // are not UTF-8 come back byte for byte.
  for (const char* name : {"a.csv", "notes.txt", "B.CSV", ".csv", "2004/c.Csv", "2004/june/d.csv",
                           "2004/june/d.csv.bak", "caf\xe9.csv", "\xff\xfe.csv"})
    WriteBytes(folder / name, "x");
  // Links back into the tree and a second link to a.csv add nothing, so each file is listed once.
  fs::create_directory_symlink("..", folder / "2004/june/up");     // a loop back to the top
  fs::create_directory_symlink(folder.Path(), folder / "again");   // the same tree once more
  fs::create_symlink(folder / "a.csv", folder / "link to a.csv");  // the same file again
  fs::create_symlink(folder / "missing.csv", folder / "dangling.csv");
  fs::create_symlink(folder / "loop2.csv", folder / "loop1.csv");
  fs::create_symlink(folder / "loop1.csv", folder / "loop2.csv");
  ASSERT_EQ(mkfifo((folder / "pipe.csv").c_str(), 0600), 0);

  const RunLogListing listing = ListRunLogs(folder.Path().native());
  // The list is in byte order: digits, then upper case, then lower case, then bytes above 0x7f.
  EXPECT_EQ(Relative(listing, folder),
            (std::vector<std::string>{"2004/c.Csv", "2004/june/d.csv", "B.CSV", "a.csv",
                                      "caf\xe9.csv", "\xff\xfe.csv"}));
  EXPECT_EQ(listing.skipped, 4);  // the dangling link, the two looped links and the pipe
}

TEST(ListRunLogsTest, AFolderThatCannotBeReadIsCountedAndTheRestListed) {
  TempFolder folder;
  fs::create_directory(folder / "locked");
  WriteBytes(folder / "locked/hidden.csv", "x");
  WriteBytes(folder / "open.csv", "x");
  // The top folder is open to all, but "locked" allows nothing. The walk runs as an unprivileged
  // user, who cannot get past that lock.
  fs::permissions(folder.Path(), fs::perms::all);
  fs::permissions(folder / "locked", fs::perms::none);
  EXPECT_TRUE(PassesAsUnprivilegedUser([&] {
    const RunLogListing listing = ListRunLogs(folder.Path().native());
    return listing.files == std::vector<std::string>{folder / "open.csv"} && listing.skipped == 1;
  }));
}

TEST(ListRunLogsTest, AMissingFolderOrAFileIsOneSkippedEntry) {
  TempFolder folder;
  WriteBytes(folder / "a.csv", "x");
  // A missing path and a plain file each list nothing and count one skip.
  for (const std::string& path : {folder / "no such folder", folder / "a.csv"}) {
    const RunLogListing listing = ListRunLogs(path);
    EXPECT_TRUE(listing.files.empty()) << path;
    EXPECT_EQ(listing.skipped, 1) << path;
  }
}

TEST(ListRunLogsTest, StopEndsTheWalkBeforeTheNextFolder) {
  TempFolder folder;
  fs::create_directories(folder / "1/2/3");
  for (const char* name : {"a.csv", "1/b.csv", "1/2/c.csv", "1/2/3/d.csv"})
    WriteBytes(folder / name, "x");
  int asked = 0;
  // The stop callback returns true on its third call. The walk ends before "1/2", so only a.csv
  // and 1/b.csv are found.
  const RunLogListing listing = ListRunLogs(folder.Path().native(), [&] { return ++asked > 2; });
  EXPECT_EQ(Relative(listing, folder), (std::vector<std::string>{"1/b.csv", "a.csv"}));
}

}  // namespace
}  // namespace quillon
