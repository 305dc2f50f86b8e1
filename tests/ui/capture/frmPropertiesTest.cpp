/*
 * Tests the serial settings dialog, frmProperties, opened over the capture window and backed by
 * the fixture's fake port, in-memory settings and recorded boxes. SettingsDialogTest adds a fake
 * list of serial devices that are present, builds the dialog as a child of the window, and reads
 * or changes its lists and option buttons by object name. Each test presses OK or Cancel and then
 * checks the port calls made since a saved index, the values stored under "Properties" and
 * "Ports", the boxes shown, and whether the dialog stayed open. The window must exist before the
 * dialog is built, because the dialog is given that window.
 */
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>

#include "platform/fake/FakeSerialDevices.h"
#include "tests/ui/capture/CaptureWindowFixture.h"
#include "ui/capture/frmProperties.h"

namespace quillon {
namespace {

using Kind = FakeMessageBoxes::Kind;
using Box = FakeMessageBoxes::Box;

class SettingsDialogTest : public CaptureWindowTest {
 public:
  // The device list goes into the shared context here, before any window or dialog reads it. Each
  // test fills devicesNow.devices before OpenDialog to decide what the device list offers.
  SettingsDialogTest() { context.serialDevices = &devicesNow; }
  frmProperties& OpenDialog() {
    // A test can open the window first, for example to change the port before the dialog appears.
    // Otherwise the window is opened here, because the dialog needs it.
    if (!window) OpenWindow();
    // When a loop calls OpenWindow again, the old window is deleted and takes this child dialog
    // with it. The QPointer then becomes null instead of left dangling.
    dialog = new frmProperties(context, *window, window.get());  // the window owns it
    dialog->show();
    return *dialog;
  }
  QComboBox& List(const char* name) { return Find<QComboBox>(*dialog, name); }
  std::string Chosen(const char* name) { return List(name).currentText().toStdString(); }
  // findText gives -1 for an entry the list does not hold, and setCurrentIndex(-1) leaves the list
  // with nothing chosen. A misspelled entry therefore empties the choice instead of stopping the
  // test.
  void Choose(const char* name, const char* entry) {
    QComboBox& list = List(name);
    list.setCurrentIndex(list.findText(QString::fromLatin1(entry)));
  }
  QRadioButton& Option(const char* name) { return Find<QRadioButton>(*dialog, name); }
  // The start index is read before OpenDialog, so calls the window made while loading are left
  // out. The cast to long is there for the iterator arithmetic.
  std::vector<std::string> CallsSince(size_t start) const {
    return {port->calls.begin() + static_cast<long>(start), port->calls.end()};
  }
  // After a failed OK the dialog is still shown and its result is not Accepted. After a successful
  // OK it is hidden and accepted.
  bool StillOpen() const { return dialog->isVisible() && dialog->result() != QDialog::Accepted; }

  // Devices are stored per port name, such as "Com2", in the "Ports" section. "(none)" comes back
  // when that port has no entry.
  std::string StoredDevice(const char* portName) {
    return settings.GetSetting(ApplicationTitle(), "Ports", portName, "(none)");
  }

  QPointer<frmProperties> dialog;
  FakeSerialDevices devicesNow;
};

// Collects a list's entry texts in index order, so a whole list can be compared in one
// expectation.
std::vector<std::string> Entries(const QComboBox& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.count(); ++i) entries.push_back(list.itemText(i).toStdString());
  return entries;
}

// Sixteen port entries are checked by size and by their two ends. The other lists are compared
// entry by entry in order.
TEST_F(SettingsDialogTest, ListsHoldTheirEntriesInOrder) {
  OpenDialog();
  const std::vector<std::string> ports = Entries(List("cboPort"));
  ASSERT_EQ(ports.size(), 16u);
  EXPECT_EQ(ports.front(), "Com1");
  EXPECT_EQ(ports.back(), "Com16");
  EXPECT_EQ(Entries(List("cboSpeed")),
            (std::vector<std::string>{"110", "300", "600", "1200", "2400", "4800", "9600", "14400",
                                      "19200", "28800", "38400", "56000", "57600", "115200",
                                      "128000", "256000"}));
  EXPECT_EQ(Entries(List("cboDataBits")), (std::vector<std::string>{"4", "5", "6", "7", "8"}));
  EXPECT_EQ(Entries(List("cboParity")),
            (std::vector<std::string>{"Even", "Odd", "None", "Mark", "Space"}));
  EXPECT_EQ(Entries(List("cboStopBits")), (std::vector<std::string>{"1", "1.5", "2"}));
  EXPECT_EQ(Option("optFlow3").text(), "Xon/RTS");
  EXPECT_EQ(Option("optEcho1").text(), "On");
}

TEST_F(SettingsDialogTest, ShowsWhichDeviceTheChosenPortStandsForAndWhetherItIsThere) {
  // The window's log path becomes a file that exists once the empty write below creates it. That
  // is enough for the label to report the device as present.
  const std::string present = LogPath();  // any file that exists will do as a device
  WriteRawLog("");
  // The 80 extra characters make the path too wide for the label, which forces the shortened form.
  // The tooltip keeps the full path.
  const std::string missing = present + std::string(80, 'x') + ".gone";
  settings.SaveSetting(ApplicationTitle(), "Ports", "Com3", present);
  settings.SaveSetting(ApplicationTitle(), "Ports", "Com4", missing);
  OpenDialog();
  QLabel& device = Find<QLabel>(*dialog, "lblPortDevice");

  Choose("cboPort", "Com3");
  EXPECT_EQ(device.toolTip().toStdString(), present + " (present)");
  EXPECT_TRUE(device.text().endsWith(" (present)"));
  Choose("cboPort", "Com4");
  EXPECT_EQ(device.toolTip().toStdString(), missing + " (not present)");
  // A long path is shortened in the middle so the state still shows in full.
  EXPECT_TRUE(device.text().endsWith(" (not present)"));
  EXPECT_LT(device.text().size(), device.toolTip().size());
  // The shortened text must fit inside the label's pixel width, not just be fewer characters than
  // the tooltip.
  EXPECT_LE(device.fontMetrics().horizontalAdvance(device.text()), device.width());
}

TEST_F(SettingsDialogTest, PreselectsWhatThePortHolds) {
  // Each case gives a stored settings string, port number, handshaking code and echo flag, then
  // the entries the dialog should preselect. For example, "19200,n,8,1.5" should select speed
  // 19200, parity None, 8 data bits and 1.5 stop bits, with "n" shown as the full parity name.
  const struct {
    const char* settings;
    const char* port;
    const char* handshaking;
    bool echo;
    const char* speed;
    const char* parity;
    const char* dataBits;
    const char* stopBits;
  } cases[] = {
      {"19200,n,8,1.5", "3", "2", true, "19200", "None", "8", "1.5"},
      {"9600,m,7,2", "16", "0", false, "9600", "Mark", "7", "2"},
      {"115200,o,5,1", "1", "3", false, "115200", "Odd", "5", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    Store("Settings", c.settings);
    Store("CommPort", c.port);
    Store("Handshaking", c.handshaking);
    Store("Echo", c.echo ? "False" : "True");  // read by nothing: EchoOn alone decides
    state.EchoOn = c.echo;
    // Opening a new window on each pass makes it read the stored values again at load. It also
    // drops the previous window and its dialog.
    OpenWindow();
    OpenDialog();

    EXPECT_EQ(Chosen("cboSpeed"), c.speed);
    EXPECT_EQ(Chosen("cboParity"), c.parity);
    EXPECT_EQ(Chosen("cboDataBits"), c.dataBits);
    EXPECT_EQ(Chosen("cboStopBits"), c.stopBits);
    EXPECT_EQ(Chosen("cboPort"), std::string("Com") + c.port);
    const int flow = std::stoi(c.handshaking);
    // The option button's name is "optFlow" followed by the handshaking code, so a stored "2" must
    // check optFlow2.
    EXPECT_TRUE(Option(("optFlow" + std::to_string(flow)).c_str()).isChecked());
    EXPECT_EQ(dialog->ChosenHandshaking(), flow);
    EXPECT_TRUE(Option(c.echo ? "optEcho1" : "optEcho0").isChecked());
    EXPECT_EQ(dialog->ChosenEcho(), c.echo);
  }
}

TEST_F(SettingsDialogTest, OkOnAnOpenPortReconnectsThroughTheToggleAndStores) {
  frmTerminal& terminal = OpenWindow();
  // A received frame opens the raw log. The 61 seconds on the clock would show 00:01:01 if the
  // connect clock were not restarted by the reconnect.
  port->Receive(Frame("-30", "4800"));
  clock.now = clock.now.addSecs(61);
  const size_t start = port->calls.size();
  OpenDialog();
  dialog->cmdOK_Click();

  // With nothing stored the defaults are kept and the port number is unchanged, so no
  // SetPortNumber call is made. The settings text goes first, then the close and reopen through
  // the toggle, then the handshaking.
  EXPECT_EQ(CallsSince(start),
            (std::vector<std::string>{"SetSettingsText(9600,N,8,1)", "SetOpen(false)",
                                      "SetOpen(true)", "SetHandshaking(0)"}));
  // The capture goes on: the raw log keeps what it holds instead of starting afresh.
  EXPECT_TRUE(captureLog.CaptureLogOpen);
  port->Receive(Frame("-29", "2400"));
  EXPECT_EQ(RawLog(), Frame("-30", "4800") + Frame("-29", "2400"));
  terminal.Timer1_Timer();
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "00:00:00 ") << "the clock starts again";
  EXPECT_TRUE(terminal.GreenLampInFront());
  // The settings are stored with lower-case parity ("n") even though the port was given "N".
  EXPECT_EQ(Stored("Settings"), "9600,n,8,1");
  EXPECT_EQ(Stored("CommPort"), "1");
  EXPECT_EQ(Stored("Handshaking"), "0");
  EXPECT_EQ(Stored("Echo"), "False");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SettingsDialogTest, OkOnAClosedPortSetsEverythingAndLeavesItClosed) {
  OpenWindow();
  // The toggle closes the port first. OK then only applies values, without opening or closing
  // anything.
  window->mnuOpen_Click();
  const size_t start = port->calls.size();
  OpenDialog();
  Choose("cboPort", "Com2");
  Choose("cboSpeed", "19200");
  Choose("cboParity", "Even");
  Choose("cboDataBits", "7");
  Choose("cboStopBits", "2");
  Option("optFlow2").click();
  Option("optEcho1").click();
  dialog->cmdOK_Click();

  EXPECT_EQ(CallsSince(start),
            (std::vector<std::string>{"SetPortNumber(2)", "SetSettingsText(19200,E,7,2)",
                                      "SetHandshaking(2)"}));
  EXPECT_FALSE(port->IsOpen());
  EXPECT_TRUE(state.EchoOn);
  EXPECT_EQ(Stored("Settings"), "19200,e,7,2");
  EXPECT_EQ(Stored("CommPort"), "2");
  EXPECT_EQ(Stored("Handshaking"), "2");
  EXPECT_EQ(Stored("Echo"), "True");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(SettingsDialogTest, ANewPortNumberOnAnOpenPortReopensDirectlyThenThroughTheToggle) {
  OpenWindow();
  const size_t start = port->calls.size();
  OpenDialog();
  Choose("cboPort", "Com2");
  dialog->cmdOK_Click();

  // Seven calls in all. The port is closed, given its new number and reopened directly, then
  // closed and reopened once more through the toggle after the settings text, and given its
  // handshaking last.
  EXPECT_EQ(CallsSince(start),
            (std::vector<std::string>{"SetOpen(false)", "SetPortNumber(2)", "SetOpen(true)",
                                      "SetSettingsText(9600,N,8,1)", "SetOpen(false)",
                                      "SetOpen(true)", "SetHandshaking(0)"}));
  EXPECT_EQ(Stored("CommPort"), "2");
}

TEST_F(SettingsDialogTest, AFailingPortNumberPutsTheOldOneBackAndTheLampsShowThePortClosed) {
  frmTerminal& terminal = OpenWindow();
  // The window has already made its port on Com1, so the missing device is set on that port
  // directly instead of through the fixture's missingPorts.
  port->missingPorts = {5};
  OpenDialog();
  Choose("cboPort", "Com5");
  Option("optEcho1").click();
  dialog->cmdOK_Click();

  // The failure comes at the port number step. The old number, 1, is put back, but the port stays
  // closed, and CommPort is never stored.
  EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::Warning, "", "The port Com5 is missing."}}));
  EXPECT_EQ(port->GetPortNumber(), 1);
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: ");
  EXPECT_FALSE(terminal.ConnectClockRunning());
  EXPECT_TRUE(StillOpen());
  EXPECT_EQ(Stored("CommPort"), "(none)");

  // What OK applied before failing stays in force after Cancel.
  dialog->cmdCancel_Click();
  EXPECT_TRUE(state.EchoOn);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(SettingsDialogTest, LaterFailuresAreReportedAndKeepTheDialogOpen) {
  // Each case breaks a step that comes after the port number. It gives the warning expected and
  // whether the port should be open afterwards. Clearing the speed choice makes the settings text
  // ",N,8,1". A failed reopen leaves the port closed, while a handshaking failure comes after the
  // reopen and leaves it open.
  const struct {
    const char* name;
    std::function<void(SettingsDialogTest&)> arrange;
    const char* warning;
    bool portOpenAfter;
  } cases[] = {
      {"settings text", [](SettingsDialogTest& t) { t.List("cboSpeed").setCurrentIndex(-1); },
       "The settings ,N,8,1 cannot be used.", true},
      {"reconnect",
       [](SettingsDialogTest& t) {
         t.port->Fail(FakeSerialPort::Op::Open, Failure(kSerialInUse, "The port Com1 is in use."),
                      true);
       },
       "The port Com1 is in use.", false},
      {"handshaking",
       [](SettingsDialogTest& t) {
         t.port->Fail(FakeSerialPort::Op::SetHandshaking,
                      Failure(kSerialUnsupported, "No such flow control."));
       },
       "No such flow control.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the boxes makes each case's list hold only its own warning.
    boxes.Clear();
    frmTerminal& terminal = OpenWindow();
    OpenDialog();
    // The failure is arranged after the dialog opens, so it hits the port only when OK applies the
    // values.
    c.arrange(*this);
    dialog->cmdOK_Click();

    EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::Warning, "", c.warning}}));
    EXPECT_EQ(port->IsOpen(), c.portOpenAfter);
    EXPECT_EQ(terminal.GreenLampInFront(), c.portOpenAfter);
    EXPECT_TRUE(StillOpen());
    // On every one of these failures Settings is left unstored.
    EXPECT_EQ(Stored("Settings"), "(none)");
  }
}

// Three devices are used. The first two have a by-id link distinct from their system location,
// plus description fields. The third has its path equal to its location and no description.
const SerialDevice kAdapter{"/dev/serial/by-id/usb-FTDI_FT232R_A12345-if00-port0", "/dev/ttyUSB1",
                            "FT232R USB UART", "FTDI", "A12345"};
const SerialDevice kModem{"/dev/serial/by-id/usb-Arduino_Uno_75833-if00", "/dev/ttyACM0", "Uno", "",
                          "75833"};
const SerialDevice kBuiltIn{"/dev/ttyS0", "/dev/ttyS0", "", "", ""};

TEST_F(SettingsDialogTest, OffersTheDevicesPresentAndPreselectsTheOneThePortStandsFor) {
  devicesNow.devices = {kAdapter, kModem, kBuiltIn};
  settings.SaveSetting(ApplicationTitle(), "Ports", "Com3", kModem.path);
  OpenDialog();
  // An entry shows the by-id name without its folder, a dash, the fourth field (or the third when
  // the fourth is empty), the fifth field, and the system location in brackets. A device whose
  // fields are empty shows only its path.
  EXPECT_EQ(Entries(List("cboDevice")),
            (std::vector<std::string>{
                "usb-FTDI_FT232R_A12345-if00-port0 \u2014 FTDI, A12345 (/dev/ttyUSB1)",
                "usb-Arduino_Uno_75833-if00 \u2014 Uno, 75833 (/dev/ttyACM0)", "/dev/ttyS0"}));
  EXPECT_TRUE(List("cboDevice").isEnabled());

  // The expected indexes show that a port is matched to a device either by its system location or
  // by a stored by-id link. When there is no match, nothing is selected (-1).
  const struct {
    const char* port;
    int device;  // -1: the port's device is not present
  } cases[] = {
      {"Com1", -1},  // /dev/ttyUSB0
      {"Com2", 0},   // /dev/ttyUSB1, the adapter's system location
      {"Com3", 1},   // its stored by-id link
      {"Com9", 2},   // /dev/ttyS0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    Choose("cboPort", c.port);
    EXPECT_EQ(List("cboDevice").currentIndex(), c.device);
  }
}

TEST_F(SettingsDialogTest, TheChosenDeviceIsShownAndStoredForTheChosenPortOnOk) {
  devicesNow.devices = {kAdapter, kModem};
  OpenWindow();
  OpenDialog();
  Choose("cboPort", "Com2");
  // Com2 preselects the first device through its system location. Choosing the second device then
  // tests a real change.
  ASSERT_EQ(List("cboDevice").currentIndex(), 0);
  List("cboDevice").setCurrentIndex(1);
  EXPECT_EQ(Find<QLabel>(*dialog, "lblPortDevice").toolTip().toStdString(),
            kModem.path + " (not present)");
  dialog->cmdOK_Click();

  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Only the port chosen in the dialog gets the device. Com1 stays unstored.
  EXPECT_EQ(StoredDevice("Com2"), kModem.path);
  EXPECT_EQ(StoredDevice("Com1"), "(none)");
  EXPECT_EQ(Stored("CommPort"), "2");
}

// Each case checks that a device is stored only on a successful OK after a choice. Accepting the
// preselected device, having no devices present, or choosing one and then cancelling all leave
// Com2 with no device.
TEST_F(SettingsDialogTest, NoDeviceIsStoredUnlessOneIsChosen) {
  const struct {
    const char* name;
    std::vector<SerialDevice> devices;
    bool offered;
    std::function<void(SettingsDialogTest&)> close;
  } cases[] = {
      {"OK with the preselection",
       {kAdapter},
       true,
       [](SettingsDialogTest& t) { t.dialog->cmdOK_Click(); }},
      {"OK with none present", {}, false, [](SettingsDialogTest& t) { t.dialog->cmdOK_Click(); }},
      {"Cancel after choosing",
       {kAdapter, kModem},
       true,
       [](SettingsDialogTest& t) {
         t.List("cboDevice").setCurrentIndex(1);
         t.dialog->cmdCancel_Click();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    devicesNow.devices = c.devices;
    // Storing CommPort 2 makes the dialog open on Com2, whose device entry is then checked.
    Store("CommPort", "2");
    OpenWindow();
    OpenDialog();
    EXPECT_EQ(List("cboDevice").count(), static_cast<int>(c.devices.size()));
    EXPECT_EQ(List("cboDevice").isEnabled(), c.offered);
    // The placeholder text tells whether any device was found, and the list is disabled when none
    // was.
    EXPECT_EQ(List("cboDevice").placeholderText().toStdString(),
              c.offered ? "Serial devices present now" : "No serial devices present");
    c.close(*this);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(StoredDevice("Com2"), "(none)");
  }
}

TEST_F(SettingsDialogTest, AFailingOkPutsTheStoredDeviceBack) {
  devicesNow.devices = {kAdapter, kModem};
  // A device is already stored for Com1, and the failure at handshaking must leave it in place.
  settings.SaveSetting(ApplicationTitle(), "Ports", "Com1", "/dev/ttyUSB7");
  OpenWindow();
  port->Fail(FakeSerialPort::Op::SetHandshaking,
             Failure(kSerialUnsupported, "No such flow control."));
  OpenDialog();
  List("cboDevice").setCurrentIndex(1);
  dialog->cmdOK_Click();

  EXPECT_TRUE(StillOpen());
  // The failed OK puts the earlier stored device back instead of keeping the second device chosen
  // in the dialog.
  EXPECT_EQ(StoredDevice("Com1"), "/dev/ttyUSB7");
}

TEST_F(SettingsDialogTest, CancelAppliesAndStoresNothing) {
  OpenWindow();
  const size_t start = port->calls.size();
  OpenDialog();
  Choose("cboPort", "Com4");
  Choose("cboSpeed", "300");
  Option("optEcho1").click();
  dialog->cmdCancel_Click();

  // Cancel after changing the port, speed and echo makes no port calls at all. It leaves EchoOn as
  // it was and stores no settings.
  EXPECT_EQ(CallsSince(start), std::vector<std::string>{});
  EXPECT_FALSE(state.EchoOn);
  EXPECT_EQ(Stored("Settings"), "(none)");
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

}  // namespace
}  // namespace quillon
