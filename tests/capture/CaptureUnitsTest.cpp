// The small units behind the capture window and the settings dialog: the connect clock text,
// the settings text pre-selection and the order in which port notifications are handled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/ConnectClock.h"
#include "capture/NotificationQueue.h"
#include "capture/PropertySettings.h"
#include "platform/SerialPort.h"

namespace quillon {
namespace {

TEST(ConnectTimeText, CountsHoursMinutesSecondsAndWrapsAfterADay) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00 "},
      {61, "00:01:01 "},
      {3600 + 59 * 60 + 59, "01:59:59 "},
      {24 * 3600 - 1, "23:59:59 "},
      {24 * 3600, "00:00:00 "},
      {25 * 3600, "01:00:00 "},
      {-5, "00:00:00 "},  // the system clock was set back while connected
  };
  for (const auto& c : cases) EXPECT_EQ(ConnectTimeText(c.seconds), c.text) << c.seconds;
}

TEST(RoundedSeconds, RoundsTheElapsedTimeToTheNearestSecond) {
  const struct {
    int64_t ms;
    int64_t seconds;
  } cases[] = {{0, 0}, {499, 0}, {500, 1}, {990, 1}, {1499, 1}, {61'000, 61}, {-20, 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundedSeconds(c.ms), c.seconds) << c.ms;
}

TEST(PreselectSettings, FindsEachFieldCountingFromTheEnd) {
  const struct {
    const char* settings;
    const char* speed;
    int parity;
    const char* dataBits;
    const char* stopBits;
  } cases[] = {
      {"9600,n,8,1", "9600", 2, "8", "1"},
      {"19200,n,8,1.5", "19200", 2, "8", "1.5"},  // the "." shifts every field by two
      {"115200,e,7,2", "115200", 0, "7", "2"},
      {"110,o,5,1", "110", 1, "5", "1"},
      {"9600,m,8,1", "9600", 3, "8", "1"},
      {"9600,s,6,1.5", "9600", 4, "6", "1.5"},
      {"9600,N,8,1", "9600", -1, "8", "1"},  // the letter is compared exactly
      {"9600,x,8,1", "9600", -1, "8", "1"},
      // Too short to hold the fields: nothing to select, and no fault.
      {"", "", -1, "", ""},
      {"1.5", "", -1, "", "1.5"},
      {"8,1", "", -1, "8", "1"},
  };
  for (const auto& c : cases) {
    const SettingsPreselection chosen = PreselectSettings(c.settings);
    EXPECT_EQ(chosen.speed, c.speed) << c.settings;
    EXPECT_EQ(chosen.parityIndex, c.parity) << c.settings;
    EXPECT_EQ(chosen.dataBits, c.dataBits) << c.settings;
    EXPECT_EQ(chosen.stopBits, c.stopBits) << c.settings;
  }
}

TEST(BuildSettingsText, JoinsTrimmedEntriesWithTheParityInitial) {
  EXPECT_EQ(BuildSettingsText("9600", "None", "8", "1"), "9600,N,8,1");
  EXPECT_EQ(BuildSettingsText(" 19200 ", "Mark", " 7", "1.5 "), "19200,M,7,1.5");
  // No parity chosen: the field stays empty and the port decides.
  EXPECT_EQ(BuildSettingsText("9600", "", "8", "2"), "9600,,8,2");
}

TEST(NotificationQueue, HoldsBackWhatArrivesWhileBusyAndKeepsTheOrder) {
  std::vector<int> handled;
  NotificationQueue* self = nullptr;
  NotificationQueue queue([&](int code) {
    handled.push_back(code);
    // A box opened while handling the first event lets two more arrive.
    if (code == SerialPort::kParityError) {
      self->Deliver(SerialPort::kCtsChange);
      self->Deliver(SerialPort::kReceive);
      EXPECT_EQ(handled.size(), 1u) << "a notification interleaved with the one being handled";
    }
  });
  self = &queue;
  queue.Deliver(SerialPort::kParityError);
  EXPECT_EQ(handled, (std::vector<int>{SerialPort::kParityError, SerialPort::kCtsChange,
                                       SerialPort::kReceive}));
  EXPECT_FALSE(queue.Busy());
}

TEST(NotificationQueue, WaitingReceiveNotificationsAreReadOnce) {
  std::vector<int> handled;
  NotificationQueue* self = nullptr;
  NotificationQueue queue([&](int code) {
    handled.push_back(code);
    if (handled.size() == 1) {
      for (int i = 0; i < 3; ++i) self->Deliver(SerialPort::kReceive);
      self->Deliver(SerialPort::kRing);
      self->Deliver(SerialPort::kReceive);
    }
  });
  self = &queue;
  queue.Deliver(SerialPort::kReceive);
  // One read takes every waiting byte, so back-to-back receive notifications collapse; a receive
  // after another event still gets its own turn.
  EXPECT_EQ(handled, (std::vector<int>{SerialPort::kReceive, SerialPort::kReceive,
                                       SerialPort::kRing, SerialPort::kReceive}));
}

}  // namespace
}  // namespace quillon
