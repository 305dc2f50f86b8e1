#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Runs save in a child process that has given up root, since root may write any file; the
// child's exit status says whether save behaved.
template <typename Save>
bool SavedAsUnprivilegedUser(Save save) {
  const pid_t child = fork();
  if (child == 0) {
    const uid_t nobody = 65534;
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SaveFileTest, AReadOnlyFileIsNotReplaced) {
  const std::string path = folder / "run.csv";
  WriteBytes(path, "previous run\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The folder itself is open to anyone: only the file's own permission may stop the save.
  fs::permissions(folder.Path(), fs::perms::all);
  auto saveIsRefused = [&] {
    return !SaveFile(path, notes, table, reporter) &&
           reporter.Texts() ==
               std::vector<std::string>{"SaveFile, error: 70 Occurred.  Permission denied"};
  };
  EXPECT_TRUE(geteuid() == 0 ? SavedAsUnprivilegedUser(saveIsRefused) : saveIsRefused());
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
