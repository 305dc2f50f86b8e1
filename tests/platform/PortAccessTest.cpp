/*
 * Tests the helpers that explain why a serial device cannot be used. NotAllowedText words a
 * permission message from a DeviceGroup, and GroupOfDevice reads a device file's group.
 * LockFileNames and FindPortLock look for LCK.. lock files in the given folders and read which
 * process owns them. LockedText words the message for a lock that is held or left behind. Each
 * message text starts with a space and is the tail of a sentence.
 */
#include "platform/PortAccess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace quillon {
namespace {

namespace fs = std::filesystem;

TEST(NotAllowedText, NamesTheGroupThatGivesAccessAndHowToJoinIt) {
  const struct {
    DeviceGroup group;
    const char* text;
  } cases[] = {
      {{"dialout", false, false},
       " may not be used by this account. Members of the group dialout may use it; join it "
       "with\n\nsudo usermod -aG dialout $USER\n\nthen log out and log in again."},
      {{"uucp", false, true},
       " may not be used by this session yet: this account was added to the group uucp, which "
       "may use it, after logging in. Log out and log in again."},
      {{"root", true, false}, " may not be used by this account: only root may open it."},
      {{"", false, false}, " may not be used by this account: only root may open it."},
  };
  // With the third field set, the text tells the user to log in again rather than to join the
  // group. A root-only group and an empty group name give the same text.
  for (const auto& c : cases) EXPECT_EQ(NotAllowedText(c.group), c.text) << c.group.name;
}

TEST(GroupOfDevice, ReadsTheDevicesGroup) {
  const DeviceGroup null = GroupOfDevice("/dev/null");
  EXPECT_TRUE(null.rootOnly);
  EXPECT_EQ(null.name, "root");
  // A device that does not exist gives an empty group name.
  EXPECT_EQ(GroupOfDevice("/dev/quillon-no-such-device").name, "");
  // A USB adapter on Debian: group dialout.
  if (geteuid() != 0) GTEST_SKIP() << "changing a file's group needs root";
  const fs::path device = fs::temp_directory_path() / ("quillon-tty-" + std::to_string(getpid()));
  std::ofstream(device).put('x');
  ASSERT_EQ(::chown(device.c_str(), 0, 20), 0);
  const DeviceGroup adapter = GroupOfDevice(device.string());
  fs::remove(device);
  EXPECT_FALSE(adapter.rootOnly);
  // Only the outcome is checked, a named group that is not root-only, and not which name the group
  // number has on this system.
  EXPECT_FALSE(adapter.name.empty());
}

class PortLockTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_); }
  void TearDown() override { fs::remove_all(dir_); }
  void WriteLock(const std::string& name, const std::string& contents) {
    std::ofstream(dir_ / name, std::ios::binary) << contents;
  }
  // A process number that no longer runs: a child that has ended and been reaped.
  static long DeadPid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Reaping the child removes it from the process table, so its number names no running process.
    waitpid(child, nullptr, 0);
    return child;
  }

  // The folder name includes the process number, so that concurrent test processes use separate
  // folders.
  const fs::path dir_ = fs::temp_directory_path() / ("quillon-locks-" + std::to_string(getpid()));
};

TEST_F(PortLockTest, ReadsTheOwnerInEachFormAndWhetherItRuns) {
  const long dead = DeadPid();
  const long self = getpid();
  std::string binary(4, '\0');
  const int32_t selfAsInt = static_cast<int32_t>(self);
  // The process number is copied as four raw bytes of an int32, in the machine's own byte order.
  std::memcpy(binary.data(), &selfAsInt, 4);
  const struct {
    const char* what;
    std::string contents;
    long pid;
    // When running is empty it is not checked, because some unrelated process may have number 123.
    std::optional<bool> running;  // none: whatever process has that number now
  } cases[] = {
      {"Qt's form", std::to_string(dead) + "\nminicom\nvm\n", dead, false},
      {"UUCP's padded text", "      " + std::to_string(self) + "\n", self, true},
      {"four binary bytes", binary, self, true},
      // A binary number whose bytes start like text (here "000", beyond any process number)
      // was read as the text "000", as this test's own number was one time in about thirty.
      {"four binary bytes that start with digits", "000\x7f", 0x7f303030, false},
      {"four bytes of text", "123\n", 123, std::nullopt},
      {"no number", "garbage", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteLock("LCK..null", c.contents);
    // The first folder does not exist and is passed over. The lock's path is the full path in the
    // folder where it was found.
    const auto lock = FindPortLock("/dev/null", {"/quillon-no-such-folder", dir_.string()});
    ASSERT_TRUE(lock.has_value());
    EXPECT_EQ(lock->path, (dir_ / "LCK..null").string());
    EXPECT_EQ(lock->pid, c.pid);
    if (c.running) {
      EXPECT_EQ(lock->running, *c.running);
    }
    // Comparing the optional with true holds only when it is set and true; then the owning
    // program's name must also have been read.
    if (c.running == true) {
      EXPECT_FALSE(lock->program.empty());
    }
  }
  fs::remove(dir_ / "LCK..null");
  // With the file gone, no lock is found.
  EXPECT_FALSE(FindPortLock("/dev/null", {dir_.string()}).has_value());
}

// A link such as /dev/serial/by-id/... may be locked under its own name or the device's.
TEST_F(PortLockTest, LooksForTheLinksNameAndTheDevicesName) {
  const fs::path link = dir_ / "scanner";
  fs::create_symlink("/dev/null", link);
  std::string linkName = link.string();
  // The first lock name is the link's full path with every '/' replaced by '_', after "LCK..". The
  // second is the name of the device the link points to.
  std::replace(linkName.begin(), linkName.end(), '/', '_');
  linkName = "LCK.." + linkName;
  EXPECT_EQ(LockFileNames(link.string()), (std::vector<std::string>{linkName, "LCK..null"}));
  // Only the device's lock file exists here, so the lock must be found under the second name.
  WriteLock("LCK..null", "1\n");
  const auto lock = FindPortLock(link.string(), {dir_.string()});
  ASSERT_TRUE(lock.has_value());
  EXPECT_EQ(lock->path, (dir_ / "LCK..null").string());
}

TEST(LockedText, SaysWhoHoldsTheLockOrThatItWasLeftBehind) {
  const struct {
    PortLock lock;
    const char* text;
  } cases[] = {
      {{"/var/lock/LCK..ttyUSB0", 4242, true, "minicom"},
       " is in use by another program: process 4242 (minicom) holds its lock file "
       "/var/lock/LCK..ttyUSB0."},
      {{"/var/lock/LCK..ttyUSB0", 4242, false, ""},
       " is marked in use by the lock file /var/lock/LCK..ttyUSB0, left behind by process 4242, "
       "which no longer runs: remove that file (sudo rm /var/lock/LCK..ttyUSB0) and try again."},
      {{"/var/lock/LCK..ttyUSB0", 0, false, ""},
       " is marked in use by the lock file /var/lock/LCK..ttyUSB0, which names no process: "
       "remove that file (sudo rm /var/lock/LCK..ttyUSB0) and try again."},
  };
  // The three cases are: a running owner named with its program, an owner that no longer runs, and
  // a lock with pid 0 that names no process. Only the last two tell the user to remove the file.
  for (const auto& c : cases) EXPECT_EQ(LockedText(c.lock), c.text);
}

}  // namespace
}  // namespace quillon
