/*
 * Checks ChooseCaptureLogPath, which picks where the capture log QuillonV2.dat goes. The log goes
 * in the program directory when a file can be made there, otherwise in the user folder, which is
 * created if missing. When a third argument names the installed directory and the program
 * directory is that directory or a link to it, the log goes to the user folder. Each test works in
 * a fresh folder under the system temp directory, named by process id and removed before and
 * after.
 */
#include "capture/ChooseCaptureLogPath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quillon {
namespace {

namespace fs = std::filesystem;

class ChooseCaptureLogPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removing first clears anything left by an earlier run that stopped before TearDown, so each
    // test starts with an empty bin folder.
    fs::remove_all(root_);
    fs::create_directories(program_);
  }
  void TearDown() override { fs::remove_all(root_); }

  const fs::path root_ =
      fs::temp_directory_path() / ("quillon-log-path-" + std::to_string(::getpid()));
  const fs::path program_ = root_ / "bin";
  // user_ is not created here, so the tests can see whether the function makes it.
  const fs::path user_ = root_ / "user" / "data";
};

TEST_F(ChooseCaptureLogPathTest, WritableProgramDirectoryHoldsTheLog) {
  // An earlier capture's log must survive the check untouched.
  std::ofstream(program_ / "QuillonV2.dat", std::ios::binary) << "FRAME 1\r\n";

  EXPECT_EQ(ChooseCaptureLogPath(program_.string(), user_.string()),
            (program_ / "QuillonV2.dat").string());
  std::ifstream in(program_ / "QuillonV2.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "FRAME 1\r\n");
  // The folder holds only the old log, so the writability check leaves no file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(program_), {}), 1) << "no probe left behind";
  EXPECT_FALSE(fs::exists(user_));
}

TEST_F(ChooseCaptureLogPathTest, UnwritableProgramDirectoryFallsBackToTheUserFolder) {
  // /proc refuses new files even to the superuser, who ignores permission bits.
  if (!fs::is_directory("/proc")) GTEST_SKIP() << "no /proc to stand for a read-only folder";
  // A folder that refuses new files and one that does not exist both fall back.
  for (const fs::path& programDir : {fs::path("/proc"), root_ / "not-there"}) {
    SCOPED_TRACE(programDir.string());
    EXPECT_EQ(ChooseCaptureLogPath(programDir.string(), user_.string()),
              (user_ / "QuillonV2.dat").string());
    EXPECT_TRUE(fs::is_directory(user_)) << "the user folder is made when missing";
  }
}

TEST_F(ChooseCaptureLogPathTest,
       AnInstalledProgramUsesTheUserFolderEvenWhenItCouldWriteBesideItself) {
  const fs::path link = root_ / "bin-link";
  fs::create_directory_symlink(program_, link);
  for (const fs::path& installedDir : {program_, link}) {
    SCOPED_TRACE(installedDir.string());
    EXPECT_EQ(ChooseCaptureLogPath(program_.string(), user_.string(), installedDir.string()),
              (user_ / "QuillonV2.dat").string());
  }
  // bin stays empty: when installed, the program writes nothing beside itself, not even while
  // checking.
  EXPECT_EQ(std::distance(fs::directory_iterator(program_), {}), 0) << "nothing written to bin";
  // Run from anywhere else (a build folder), the writable program directory still holds it.
  EXPECT_EQ(ChooseCaptureLogPath(program_.string(), user_.string(), (root_ / "usr/bin").string()),
            (program_ / "QuillonV2.dat").string());
}

TEST_F(ChooseCaptureLogPathTest, NoUserFolderKeepsTheProgramDirectory) {
  if (!fs::is_directory("/proc")) GTEST_SKIP() << "no /proc to stand for a read-only folder";
  // With no user folder to fall back on, the path stays in the program directory even though
  // nothing can be written there.
  EXPECT_EQ(ChooseCaptureLogPath("/proc", ""), "/proc/QuillonV2.dat");
}

}  // namespace
}  // namespace quillon
