/*
 * Tests how serial devices are shown and matched. SerialDeviceEntry formats one SerialDevice as a
 * list entry, LinksByTarget maps each resolved device path to a link found in a folder, and
 * IsSameDevice decides whether a stored device matches a path given later. Outside Windows, the
 * link tests build real symlinks in a per-process temporary folder, which the fixture makes empty
 * before each test and removes afterwards.
 */
#include "platform/SerialDevices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/qt/QtSerialDevices.h"

namespace quillon {
namespace {

TEST(SerialDevices, EntryShowsTheLinkNameMakerSerialAndWhereItPoints) {
  // Each device lists link, system location, description, maker and serial in that order. The
  // entry is the link's last name, then the maker (or the description when there is no maker) and
  // the serial after a dash, then the location in parentheses.
  const struct {
    SerialDevice device;
    const char* entry;
  } cases[] = {
      {{"/dev/serial/by-id/usb-FTDI_X-port0", "/dev/ttyUSB0", "FT232R", "FTDI", "A12345"},
       "usb-FTDI_X-port0 \u2014 FTDI, A12345 (/dev/ttyUSB0)"},
      // No maker: the description stands in for it.
      {{"/dev/serial/by-id/usb-Uno-if00", "/dev/ttyACM0", "Uno", "", "75833"},
       "usb-Uno-if00 \u2014 Uno, 75833 (/dev/ttyACM0)"},
      {{"/dev/serial/by-id/usb-X", "/dev/ttyUSB2", "", "", "S1"}, "usb-X \u2014 S1 (/dev/ttyUSB2)"},
      // No link: the system location alone, not repeated.
      {{"/dev/ttyS0", "/dev/ttyS0", "", "", ""}, "/dev/ttyS0"},
      {{"/dev/ttyS1", "/dev/ttyS1", "16550A", "", ""}, "/dev/ttyS1 \u2014 16550A"},
  };
  for (const auto& c : cases) EXPECT_EQ(SerialDeviceEntry(c.device), c.entry) << c.entry;
}

#ifndef _WIN32
class SerialDeviceLinks : public ::testing::Test {
 protected:
  SerialDeviceLinks() {
    // Removed first, so a folder left behind by an earlier run with the same process id cannot add
    // stray links.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~SerialDeviceLinks() override { std::filesystem::remove_all(dir); }
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quillon-by-id-" + std::to_string(::getpid()));
};

TEST_F(SerialDeviceLinks, LinksAreFoundByTheDeviceTheyResolveTo) {
  namespace fs = std::filesystem;
  fs::create_symlink("/dev/null", dir / "usb-b");
  // Both usb-a and usb-b resolve to /dev/null, and the map keeps usb-a, the first by name. The
  // relative link resolves from its own folder, and the dangling link resolves to nothing, so it
  // is left out.
  fs::create_symlink("/dev/null", dir / "usb-a");  // a second link to one device: first by name
  fs::create_symlink("../../dev/zero", dir / "relative");
  fs::create_symlink(dir / "gone", dir / "dangling");

  const std::map<std::string, std::string> links = LinksByTarget(dir.string());
  EXPECT_EQ(links, (std::map<std::string, std::string>{
                       {fs::canonical(dir / "usb-a").string(), (dir / "usb-a").string()},
                       {fs::canonical(dir / "relative").string(), (dir / "relative").string()}}));
  // A folder that does not exist gives an empty map, not a failure.
  EXPECT_TRUE(LinksByTarget((dir / "no-such-directory").string()).empty());
}

TEST_F(SerialDeviceLinks, AStoredDeviceIsTheSameByLinkLocationOrResolvedLink) {
  namespace fs = std::filesystem;
  fs::create_symlink("/dev/null", dir / "other-link");
  const SerialDevice null{(dir / "usb-null").string(), "/dev/null", "", "", ""};

  // A path matches if it is the stored link, the stored location, or any other link that resolves
  // to the same device; a path to another device, one that cannot be resolved, or an empty one
  // matches nothing.
  EXPECT_TRUE(IsSameDevice(null, (dir / "usb-null").string()));
  EXPECT_TRUE(IsSameDevice(null, "/dev/null"));
  EXPECT_TRUE(IsSameDevice(null, (dir / "other-link").string()));
  EXPECT_FALSE(IsSameDevice(null, "/dev/zero"));
  EXPECT_FALSE(IsSameDevice(null, (dir / "missing").string()));
  EXPECT_FALSE(IsSameDevice(null, ""));
}
#endif

}  // namespace
}  // namespace quillon
