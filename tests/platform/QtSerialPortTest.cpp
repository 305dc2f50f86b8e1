#include "platform/qt/QtSerialPort.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/AppTitle.h"
#include "core/Failure.h"
#include "platform/SerialFailures.h"
#include "platform/fake/MemorySettingsStore.h"
#include "tests/platform/PseudoTerminal.h"

namespace quillon {
namespace {

// Runs the event loop until done() holds or the time is up; returns done().
bool WaitFor(const std::function<bool()>& done, int milliseconds = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < milliseconds)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

void SpinFor(int milliseconds) {
  WaitFor([] { return false; }, milliseconds);
}

// The failure a call throws; fails the test when it throws none.
Failure FailureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure;
  }
  ADD_FAILURE() << "no failure";
  return {0, ""};
}

class QtSerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pty_.Ok()) GTEST_SKIP() << "no pseudo-terminal on this system";
    settings_.SaveSetting(ApplicationTitle(), "Ports", "Com1", pty_.SlavePath());
    port_.SetPortEventHandler([this] {
      events_.push_back(port_.GetEventCode());
      if (port_.GetEventCode() == SerialPort::kReceive) received_ += port_.ReadInput();
    });
  }

  PseudoTerminal pty_;
  MemorySettingsStore settings_;
  QtSerialPort port_{settings_};
  std::vector<int> events_;
  std::string received_;
};

TEST_F(QtSerialPortTest, NewPortIsClosedOnPort1At9600) {
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(port_.GetPortNumber(), 1);
  EXPECT_EQ(port_.GetSettingsText(), "9600,n,8,1");
  EXPECT_EQ(port_.GetHandshaking(), 0);
}

// The framing a second opening of the device sees.
termios LineOf(const std::string& device) {
  termios line{};
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::tcgetattr(fd, &line), 0);
  ::close(fd);
  return line;
}

speed_t SpeedOf(const std::string& device) {
  const termios line = LineOf(device);
  return ::cfgetospeed(&line);
}

TEST_F(QtSerialPortTest, SettingsReadBackAndReachTheDevice) {
  port_.SetSettingsText("19200,N,8,1");
  port_.SetHandshaking(3);
  port_.SetOpen(true);
  ASSERT_TRUE(port_.IsOpen());
  EXPECT_EQ(port_.GetSettingsText(), "19200,n,8,1");
  EXPECT_EQ(port_.GetHandshaking(), 3);
  EXPECT_EQ(SpeedOf(pty_.SlavePath()), static_cast<speed_t>(B19200));

  // Changed while open, the new framing is on the line at once.
  port_.SetSettingsText("38400,N,8,2");
  port_.SetHandshaking(1);
  EXPECT_TRUE(port_.IsOpen());
  EXPECT_EQ(port_.GetSettingsText(), "38400,n,8,2");
  const termios line = LineOf(pty_.SlavePath());
  EXPECT_EQ(::cfgetospeed(&line), static_cast<speed_t>(B38400));
  EXPECT_NE(line.c_cflag & CSTOPB, 0u);
  EXPECT_NE(line.c_iflag & IXON, 0u) << "Xon/Xoff";
}

// Linux pseudo-terminals keep 8 data bits without parity whatever they are told.
TEST_F(QtSerialPortTest, FramingTheDeviceRefusesFailsAndKeepsTheOldOne) {
  port_.SetSettingsText("19200,n,8,1");
  port_.SetOpen(true);
  try {
    port_.SetSettingsText("9600,e,7,1");
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), kSerialUnsupported);
    EXPECT_EQ(
        failure.Description().rfind(
            "The port Com1 (" + pty_.SlavePath() + ") cannot use the settings 9600,e,7,1: ", 0),
        0u)
        << failure.Description();
    EXPECT_TRUE(port_.IsOpen());
    EXPECT_EQ(port_.GetSettingsText(), "19200,n,8,1");
    EXPECT_EQ(SpeedOf(pty_.SlavePath()), static_cast<speed_t>(B19200))
        << "the old framing is back on the line";
    return;
  }
  GTEST_SKIP() << "this system's pseudo-terminals take parity";
}

TEST_F(QtSerialPortTest, OpeningWithFramingTheDeviceRefusesFails) {
  port_.SetSettingsText("9600,e,7,1");  // kept while closed, tried when opening
  try {
    port_.SetOpen(true);
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Description().rfind("The port Com1 (" + pty_.SlavePath() + ") ", 0), 0u)
        << failure.Description();
    EXPECT_NE(failure.Description().find("9600,e,7,1"), std::string::npos) << failure.Description();
    EXPECT_FALSE(port_.IsOpen());
    port_.SetSettingsText("9600,n,8,1");
    port_.SetOpen(true);
    EXPECT_TRUE(port_.IsOpen()) << "usable framing opens the same device";
    return;
  }
  GTEST_SKIP() << "this system's pseudo-terminals take parity";
}

TEST_F(QtSerialPortTest, RefusedValuesFailAndLeaveTheOldOnes) {
  port_.SetSettingsText("19200,n,8,1");
  port_.SetOpen(true);
  EXPECT_EQ(FailureOf([&] { port_.SetSettingsText("19200,x,8,1"); }).Number(), kSerialUnsupported);
  EXPECT_EQ(FailureOf([&] { port_.SetHandshaking(4); }).Number(), kSerialUnsupported);
  EXPECT_EQ(FailureOf([&] { port_.SetPortNumber(2); }).Number(), kSerialAlreadyOpen);
  EXPECT_EQ(port_.GetSettingsText(), "19200,n,8,1");
  EXPECT_EQ(port_.GetHandshaking(), 0);
  EXPECT_EQ(port_.GetPortNumber(), 1);
  port_.SetOpen(false);
  for (const int16_t number : {int16_t{0}, int16_t{17}})
    EXPECT_EQ(FailureOf([&] { port_.SetPortNumber(number); }).Number(), kSerialUnsupported);
  EXPECT_FALSE(port_.IsOpen());
}

TEST_F(QtSerialPortTest, EveryByteValueArrives) {
  port_.SetOpen(true);
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  pty_.Write(all);
  ASSERT_TRUE(WaitFor([&] { return received_.size() >= all.size(); }));
  EXPECT_EQ(received_, all);
  EXPECT_EQ(events_.front(), SerialPort::kReceive);
}

TEST_F(QtSerialPortTest, SendsOneCharacterAsOneByte) {
  port_.SetOpen(true);
  port_.SendText('\xB0');
  std::string sent;
  ASSERT_TRUE(WaitFor([&] { return !(sent += pty_.ReadAvailable()).empty(); }));
  EXPECT_EQ(sent, "\xB0");
  EXPECT_TRUE(WaitFor([&] { return !events_.empty(); }));
  EXPECT_EQ(events_.front(), SerialPort::kSend);

  port_.SetOpen(false);
  const Failure closed = FailureOf([&] { port_.SendText('A'); });
  EXPECT_EQ(closed.Number(), kSerialNotOpen);
  EXPECT_EQ(closed.Description(), "The port Com1 is not open.");
}

TEST_F(QtSerialPortTest, MissingDeviceFailsWithAClearDescription) {
  settings_.SaveSetting(ApplicationTitle(), "Ports", "Com2", "/dev/quillon-no-such-device");
  port_.SetPortNumber(2);
  const Failure failure = FailureOf([&] { port_.SetOpen(true); });
  EXPECT_EQ(failure.Number(), kSerialMissing);
  EXPECT_EQ(failure.Description(), "The port Com2 (/dev/quillon-no-such-device) is missing.");
  EXPECT_FALSE(port_.IsOpen());
}

TEST_F(QtSerialPortTest, SecondOpenOfTheSameDeviceSaysInUse) {
  port_.SetOpen(true);
  QtSerialPort second(settings_);
  const Failure failure = FailureOf([&] { second.SetOpen(true); });
  EXPECT_EQ(failure.Number(), kSerialInUse);
  // The first port's lock file names this test's own process as the owner.
  const std::string start = "The port Com1 (" + pty_.SlavePath() +
                            ") is in use by another program: process " + std::to_string(getpid()) +
                            " (";
  EXPECT_EQ(failure.Description().substr(0, start.size()), start) << failure.Description();
  EXPECT_FALSE(second.IsOpen());
  EXPECT_TRUE(port_.IsOpen());

  port_.SetOpen(false);
  second.SetOpen(true);
  EXPECT_TRUE(second.IsOpen()) << "closing releases the device";
}

// Runs check in a child process that has given up root (root may open any device, exclusive or
// not); the child's exit status says whether check held.
bool HoldsForAnUnprivilegedUser(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    const uid_t nobody = 65534;
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
      _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A forgotten terminal or a modem manager reading the same device would take part of the
// printout unnoticed: once open, the device is held for this program alone.
TEST_F(QtSerialPortTest, AnOpenPortHoldsTheDeviceForItself) {
  ASSERT_EQ(::chmod(pty_.SlavePath().c_str(), 0666), 0);
  const auto secondOpenRefused = [&] {
    const int fd = ::open(pty_.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == EBUSY;
  };
  EXPECT_FALSE(HoldsForAnUnprivilegedUser(secondOpenRefused)) << "free before the port opens";
  port_.SetOpen(true);
  EXPECT_TRUE(HoldsForAnUnprivilegedUser(secondOpenRefused));
  port_.SetOpen(false);
  EXPECT_FALSE(HoldsForAnUnprivilegedUser(secondOpenRefused)) << "released when closed";
}

TEST_F(QtSerialPortTest, ADeviceThisAccountMayNotUseNamesTheGroupToJoin) {
  // The device as a USB adapter comes on Debian: root's, open to the group dialout.
  if (geteuid() != 0) GTEST_SKIP() << "giving the device to root needs root";
  const group* dialout = ::getgrnam("dialout");
  if (dialout == nullptr) GTEST_SKIP() << "no group dialout here";
  ASSERT_EQ(::chown(pty_.SlavePath().c_str(), 0, dialout->gr_gid), 0);
  ASSERT_EQ(::chmod(pty_.SlavePath().c_str(), 0660), 0);
  const std::string expected = "The port Com1 (" + pty_.SlavePath() +
                               ") may not be used by this account. Members of the group dialout "
                               "may use it; join it with\n\nsudo usermod -aG dialout $USER\n\n"
                               "then log out and log in again.";
  EXPECT_TRUE(HoldsForAnUnprivilegedUser([&] {
    QtSerialPort port(settings_);
    try {
      port.SetOpen(true);
    } catch (const Failure& failure) {
      return failure.Number() == kSerialInUse && failure.Description() == expected;
    }
    return false;
  }));
}

// A lock file left behind (here by a program on another machine sharing the lock folder, which
// no program here may take over) names itself and its owner instead of "in use".
TEST_F(QtSerialPortTest, ALockFileLeftBehindIsNamedWithItsOwner) {
  std::string name = pty_.SlavePath().substr(5);
  std::replace(name.begin(), name.end(), '/', '_');
  const std::string lock = "/var/lock/LCK.." + name;
  if (!(std::ofstream(lock) << "999999\nminicom\nanother-machine\n"))
    GTEST_SKIP() << "no lock folder to write to";
  Failure failure{0, ""};
  try {
    port_.SetOpen(true);
  } catch (const Failure& thrown) {
    failure = thrown;
  }
  ::unlink(lock.c_str());
  EXPECT_EQ(failure.Number(), kSerialInUse);
  EXPECT_EQ(
      failure.Description(),
      "The port Com1 (" + pty_.SlavePath() + ") is marked in use by the lock file " + lock +
          ", left behind by process 999999, which no longer runs: remove that file (sudo rm " +
          lock + ") and try again.");
  EXPECT_FALSE(port_.IsOpen());
}

// Qt reports a vanished device as a read error again and again until the port is closed.
TEST_F(QtSerialPortTest, VanishingDeviceGivesOneErrorEventAndAClosedPort) {
  port_.SetOpen(true);
  pty_.Write("FRAME 1\r\n");
  ASSERT_TRUE(WaitFor([&] { return received_ == "FRAME 1\r\n"; }));
  events_.clear();

  pty_.CloseMaster();
  ASSERT_TRUE(WaitFor([&] { return !events_.empty(); }));
  SpinFor(300);
  EXPECT_EQ(events_, std::vector<int>{kDeviceFailedEvent});
  EXPECT_FALSE(port_.IsOpen());
}

// Bytes still waiting while the program holds notifications back (a box is open) must survive a
// device that goes away meanwhile: closing the port would otherwise drop them.
TEST_F(QtSerialPortTest, BytesWaitingWhenTheDeviceVanishesAreStillRead) {
  port_.SetPortEventHandler([this] {
    events_.push_back(port_.GetEventCode());
    if (port_.GetEventCode() == SerialPort::kReceive && !port_.IsOpen())
      received_ += port_.ReadInput();
  });
  port_.SetOpen(true);
  pty_.Write("FRAME 7\r\n");
  ASSERT_TRUE(WaitFor([&] { return !events_.empty(); })) << "the bytes reached the port";
  pty_.CloseMaster();
  ASSERT_TRUE(WaitFor([&] { return !events_.empty() && events_.back() == kDeviceFailedEvent; }));
  EXPECT_EQ(received_, "FRAME 7\r\n");
  EXPECT_EQ(events_.end()[-2], SerialPort::kReceive) << "the bytes come before the report";
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(port_.ReadInput(), "") << "and are read once";
}

TEST_F(QtSerialPortTest, BytesLeftUnreadGetAnotherNotification) {
  // A handler that reads only on its second notification, as one that holds events back
  // while a box is open.
  int notifications = 0;
  port_.SetPortEventHandler([&] {
    if (port_.GetEventCode() != SerialPort::kReceive) return;
    if (++notifications > 1) received_ += port_.ReadInput();
  });
  port_.SetOpen(true);
  pty_.Write("ABC");
  ASSERT_TRUE(WaitFor([&] { return received_ == "ABC"; }));
  EXPECT_EQ(notifications, 2);
}

}  // namespace
}  // namespace quillon
