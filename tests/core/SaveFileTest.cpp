#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "RecordingReporter.h"
#include "RunLogFile.h"
#include "RunNotes.h"
#include "RunTable.h"
#include "TempFolder.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// Lowers the file-size limit of this process while it lives, so writes fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearArrays(table, reporter);
    notes.Car = "white coupe";
    table.AppendRow("-30");
    table.Cells(RunTable::kRpmColumn, 1) = "2400";
  }

  TempFolder folder;
  RunTable table;
  RunNotes notes;
  RecordingReporter reporter;
};

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousFileAndRemovesTheNewOne) {
  const std::string path = folder / "run.csv";
  WriteBytes(path, "previous run\r\n");
  bool saved = true;
  {
    FileSizeLimit limit(100);  // the notes part alone is longer
    saved = SaveFile(path, notes, table, reporter);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(reporter.Texts(),
            std::vector<std::string>{"SaveFile, error: 61 Occurred.  File too large"});
  EXPECT_EQ(reporter.boxes[0].title, "QuillonError");
  EXPECT_EQ(ReadBytes(path), "previous run\r\n");
  EXPECT_EQ(folder.Listing(), "run.csv ");
}

TEST_F(SaveFileTest, AnUncreatableFileIsReported) {
  EXPECT_FALSE(SaveFile(folder / "no such folder/run.csv", notes, table, reporter));
  EXPECT_EQ(reporter.Texts(),
            std::vector<std::string>{"SaveFile, error: 76 Occurred.  No such file or directory"});
  EXPECT_FALSE(SaveFile(folder.Path().string(), notes, table, reporter));  // a folder
  EXPECT_EQ(reporter.boxes.size(), 2u);
  EXPECT_EQ(folder.Listing(), "");
}

TEST_F(SaveFileTest, AReadOnlyFileIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  const std::string path = folder / "run.csv";
  WriteBytes(path, "previous run\r\n");
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_FALSE(SaveFile(path, notes, table, reporter));
  EXPECT_EQ(reporter.Texts(),
            std::vector<std::string>{"SaveFile, error: 70 Occurred.  Permission denied"});
  EXPECT_EQ(ReadBytes(path), "previous run\r\n");
  EXPECT_EQ(folder.Listing(), "run.csv ");
}

TEST_F(SaveFileTest, ReplacingAFileKeepsItsPermissionsAndLinks) {
  const std::string path = folder / "run.csv";
  WriteBytes(path, "previous run\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("run.csv", folder / "latest.csv");

  ASSERT_TRUE(SaveFile(folder / "latest.csv", notes, table, reporter));
  EXPECT_TRUE(reporter.boxes.empty());
  EXPECT_TRUE(fs::is_symlink(folder / "latest.csv"));
  EXPECT_TRUE(ReadBytes(path).starts_with("Date:,,,Time:,,,DynoFile:,\r\n\r\nCar:,white coupe,"));
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(folder.Listing(), "latest.csv run.csv ");

  // A new file gets the usual permissions for new files.
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_TRUE(SaveFile(folder / "new.csv", notes, table, reporter));
  EXPECT_EQ(static_cast<mode_t>(fs::status(folder / "new.csv").permissions()), 0666 & ~mask);
}

}  // namespace
}  // namespace quillon
