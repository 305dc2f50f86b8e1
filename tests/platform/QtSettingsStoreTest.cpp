/*
 * Checks that QtSettingsStore keeps values by application, section and key across store instances,
 * returns the caller's default when a key is absent, and reads a settings file written by hand.
 * SetUp points the user-scope paths for both native and INI settings into a temporary folder
 * before any test touches the store, so every write lands there. Off Windows, the store's file is
 * expected to be the application name plus .conf in that folder.
 */
#include "platform/qt/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace quillon {
namespace {

// Every test writes under a throwaway folder, never the user's own settings.
class QtSettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStandardPaths::setTestModeEnabled(true);
    // If the temporary folder could not be made, this fatal assertion ends SetUp and the test body
    // is skipped, so nothing is written elsewhere.
    ASSERT_TRUE(folder_.isValid());
    // Both formats are redirected, so the store stays inside folder_ whichever of the two it uses.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
  }

  QTemporaryDir folder_;
  QtSettingsStore store_;
  const std::string app_ = "Quillon Settings Test";
};

TEST_F(QtSettingsStoreTest, ReadsBackWhatWasWrittenAndTheDefaultOtherwise) {
  EXPECT_EQ(store_.GetSetting(app_, "Properties", "Settings", "none"), "none");
  store_.SaveSetting(app_, "Properties", "Settings", "19200,n,8,1.5");
  store_.SaveSetting(app_, "Properties", "Echo", "True");
  store_.SaveSetting(app_, "Ports", "Com1", "/dev/ttyUSB0");

  // A second instance can only see what the first one stored, so these checks show that the values
  // reached storage.
  QtSettingsStore later;  // a new run of the program
  EXPECT_EQ(later.GetSetting(app_, "Properties", "Settings", ""), "19200,n,8,1.5");
  EXPECT_EQ(later.GetSetting(app_, "Properties", "Echo", ""), "True");
  EXPECT_EQ(later.GetSetting(app_, "Ports", "Com1", ""), "/dev/ttyUSB0");
  // Settings exists under Properties but not under Ports, and another application name has its own
  // store, so both reads fall back to the default.
  EXPECT_EQ(later.GetSetting(app_, "Ports", "Settings", "none"), "none") << "sections apart";
  EXPECT_EQ(later.GetSetting("Another Version", "Properties", "Settings", "none"), "none");
#ifndef _WIN32
  EXPECT_TRUE(QFile::exists(QDir(folder_.path()).filePath(QString::fromStdString(app_) + ".conf")));
#endif
}

#ifndef _WIN32
TEST_F(QtSettingsStoreTest, HandEditedSettingsTextReadsBackWhole) {
  QFile file(QDir(folder_.path()).filePath(QString::fromStdString(app_) + ".conf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[Properties]\nSettings=9600,n,8,1\nCommPort=2\n");
  file.close();
  EXPECT_EQ(store_.GetSetting(app_, "Properties", "Settings", ""), "9600,n,8,1");
  EXPECT_EQ(store_.GetSetting(app_, "Properties", "CommPort", ""), "2");
}
#endif

}  // namespace
}  // namespace quillon
