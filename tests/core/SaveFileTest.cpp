#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "tests/core/TempFolder.h"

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

const std::string kNotAFile =
    "SaveFile, error: 75 Occurred.  Not a regular file: a run log is saved only to a file";

// A named pipe once hung the save in its writability probe; as root a device node or a pipe's
// /proc/self/fd link was replaced by an ordinary file. Each must be refused at once, untouched.
TEST_F(SaveFileTest, OnlyARegularFileOrANewNameIsWritten) {
  const std::string fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::string readFifo = folder / "read-fifo";  // a pipe with a reader waiting
  ASSERT_EQ(mkfifo(readFifo.c_str(), 0666), 0);
  const int reader = open(readFifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  fs::create_symlink("fifo", folder / "to-fifo.csv");
  std::vector<std::string> refused = {fifo, readFifo, folder / "to-fifo.csv",
                                      "/proc/self/fd/" + std::to_string(pipeEnds[1]),
                                      folder.Path().string()};
  const std::string device = folder / "null";  // a device node of our own, never /dev/null
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) refused.push_back(device);

  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    reporter.boxes.clear();
    EXPECT_FALSE(SaveFile(path, notes, table, reporter));
    EXPECT_EQ(reporter.Texts(), std::vector<std::string>{kNotAFile});
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(readFifo)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "to-fifo.csv")));
  if (fs::exists(fs::symlink_status(device))) {
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device)));
  }
  char byte = 0;
  EXPECT_EQ(read(reader, &byte, 1), 0);  // nothing was written into the pipes
  ASSERT_EQ(fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK), 0);
  EXPECT_EQ(read(pipeEnds[0], &byte, 1), -1);
  for (const int fd : {reader, pipeEnds[0], pipeEnds[1]}) close(fd);
  EXPECT_EQ(folder.Listing().find(".tmp"), std::string::npos) << folder.Listing();
}

// A dangling link was replaced by a file instead of the file being made where it points.
TEST_F(SaveFileTest, ALinkKeepsPointingWhereItDidAndTheFileIsWrittenThere) {
  fs::create_directory(folder / "runs");
  fs::create_symlink("runs/new.csv", folder / "dangling.csv");
  fs::create_symlink(folder / "dangling.csv", folder / "chain.csv");  // absolute, to a link

  for (const std::string name : {"dangling.csv", "chain.csv"}) {
    SCOPED_TRACE(name);
    fs::remove(folder / "runs/new.csv");
    ASSERT_TRUE(SaveFile(folder / name, notes, table, reporter));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / name)));
    EXPECT_TRUE(ReadBytes(folder / "runs/new.csv").starts_with("Date:,"));
  }
  EXPECT_EQ(folder.Listing(), "chain.csv dangling.csv runs ");
  EXPECT_TRUE(reporter.boxes.empty());

  fs::create_symlink("loop.csv", folder / "loop.csv");
  EXPECT_FALSE(SaveFile(folder / "loop.csv", notes, table, reporter));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "loop.csv")));
}

// A save killed before its rename leaves its new file; the next save to that name clears it,
// and only it: other names and files that merely look alike stay.
TEST_F(SaveFileTest, ANewFileLeftByAKilledSaveIsRemovedByTheNextSave) {
  const std::vector<std::string> leftovers = {".run.csv.0123abcd.tmp", ".run.csv.ffffffff.tmp"};
  const std::vector<std::string> kept = {".other.csv.0123abcd.tmp", ".run.csv.notmine.tmp",
                                         ".run.csv.0123ABCD.tmp", "run.csv.0123abcd.tmp"};
  for (const std::string& name : leftovers) WriteBytes(folder / name, "half a run");
  for (const std::string& name : kept) WriteBytes(folder / name, "kept");

  ASSERT_TRUE(SaveFile(folder / "run.csv", notes, table, reporter));
  EXPECT_EQ(folder.Listing(),
            ".other.csv.0123abcd.tmp .run.csv.0123ABCD.tmp .run.csv.notmine.tmp run.csv "
            "run.csv.0123abcd.tmp ");
}

}  // namespace
}  // namespace quillon
