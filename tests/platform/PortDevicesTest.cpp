/*
 * Tests how port numbers map to device paths. DefaultPortDevice maps 1 to 4 onto ttyUSB0 to
 * ttyUSB3, 5 to 8 onto ttyACM0 to ttyACM3, 9 to 16 onto ttyS0 to ttyS7, and any other number to an
 * empty path. PortDevice prefers a path stored under the port's name in the Ports section.
 * IsPortDevicePresent says whether a path names something that exists now.
 */
#include "platform/PortDevices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/AppTitle.h"
#include "platform/fake/MemorySettingsStore.h"

namespace quillon {
namespace {

#ifndef _WIN32
TEST(PortDevices, DefaultsCoverUsbAdaptersModemsAndBuiltInPorts) {
  const struct {
    int16_t number;
    const char* device;
  } cases[] = {{1, "/dev/ttyUSB0"},
               {4, "/dev/ttyUSB3"},
               {5, "/dev/ttyACM0"},
               {8, "/dev/ttyACM3"},
               {9, "/dev/ttyS0"},
               {16, "/dev/ttyS7"},
               {0, ""},
               {17, ""}};
  MemorySettingsStore nothingStored;
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultPortDevice(c.number), c.device) << c.number;
    // With nothing stored, PortDevice must give exactly the default path.
    EXPECT_EQ(PortDevice(nothingStored, c.number), c.device) << c.number;
  }
}
#endif

TEST(PortDevices, StoredDeviceWinsForItsPortOnly) {
  MemorySettingsStore settings;
  settings.SaveSetting(ApplicationTitle(), "Ports", "Com3", "/dev/serial/by-id/scanner");
  // Port names are "Com" followed by the number, and a path stored for Com3 leaves port 2 at its
  // default.
  EXPECT_EQ(PortName(3), "Com3");
  EXPECT_EQ(PortDevice(settings, 3), "/dev/serial/by-id/scanner");
  EXPECT_EQ(PortDevice(settings, 2), DefaultPortDevice(2));
}

TEST(PortDevices, PresentMeansTheDeviceIsThereNow) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("quillon-ports-" + std::to_string(::getpid()));
  // Removing first clears any folder left by an earlier run that had the same process number.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::create_symlink(dir / "gone", dir / "dangling");
  fs::create_symlink("/dev/null", dir / "link");

  EXPECT_TRUE(IsPortDevicePresent("/dev/null"));
  EXPECT_TRUE(IsPortDevicePresent((dir / "link").string()));
  // Links are followed: a link to /dev/null counts as present, while a link to a missing file does
  // not.
  EXPECT_FALSE(IsPortDevicePresent((dir / "dangling").string()));
  EXPECT_FALSE(IsPortDevicePresent("/dev/quillon-no-such-device"));
  EXPECT_FALSE(IsPortDevicePresent(""));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quillon
