/*
 * Tests the capture window, frmTerminal, on the fixture's fakes. The fake port records its calls
 * and can deliver bytes, raise events, or vanish. Settings, the clock and the message boxes are
 * also fakes, and the raw log sits in a temporary folder. Each test drives the window through its
 * handlers or through real Qt input: lamp clicks, timer ticks, double clicks, key presses and menu
 * actions. It then checks the lamps, the status bar panels, the port calls, the raw log, the
 * parsed run table and the boxes shown.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "tests/ui/capture/CaptureWindowFixture.h"
#include "ui/capture/ReadableColour.h"
#include "ui/capture/frmProperties.h"

namespace quillon {
namespace {

using Kind = FakeMessageBoxes::Kind;
using Box = FakeMessageBoxes::Box;
// This is the title of the OK/Cancel box shown for port errors. The box text is the status text
// without its "Status: " prefix.
const std::string kErrorTitle = "Click Cancel to quit, OK to ignore.";

TEST_F(CaptureWindowTest, LoadWithNothingStoredOpensANewPort) {
  state.PendingLine = "half a line";
  frmTerminal& terminal = OpenWindow();

  EXPECT_EQ(terminal.windowTitle(), "Capture Log from Scanner");
  // With nothing stored, loading makes only one port call, the open. The raw log path is set, but
  // the log stays closed until bytes arrive.
  EXPECT_EQ(port->calls, (std::vector<std::string>{"SetOpen(true)"}));
  EXPECT_TRUE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 9600,n,8,1");
  EXPECT_EQ(terminal.PanelText("Status"), "Status:");
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "");
  EXPECT_TRUE(terminal.ConnectClockRunning());
  EXPECT_EQ(state.PendingLine, "");
  EXPECT_EQ(captureLog.CaptureLogPath, LogPath());
  EXPECT_FALSE(captureLog.CaptureLogOpen);
  EXPECT_TRUE(terminal.TextBoxWidget().toolTip().contains(QFile::decodeName(LogPath().c_str())));
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CaptureWindowTest, LoadAppliesStoredSettingsInOrderBeforeOpening) {
  Store("Settings", "19200,E,7,1.5");
  Store("CommPort", "3");
  Store("Handshaking", "2");
  frmTerminal& terminal = OpenWindow();

  // Stored values reach the port in a fixed order: settings text, port number, handshaking, and
  // only then the open.
  EXPECT_EQ(port->calls,
            (std::vector<std::string>{"SetSettingsText(19200,E,7,1.5)", "SetPortNumber(3)",
                                      "SetHandshaking(2)", "SetOpen(true)"}));
  // The panel shows the stored settings with lower-case parity, "e" for the stored "E".
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 19200,e,7,1.5");
}

// Each case gives a stored key, a value the port refuses, and the box text loading should produce.
// The numbers in those texts are checked exactly as written.
TEST_F(CaptureWindowTest, AStoredValueThePortRefusesEndsTheLoadWithThePortClosed) {
  const struct {
    const char* key;
    const char* value;
    const char* box;
  } cases[] = {
      {"Settings", "fast",
       "Form_Load(frmTerminal), error: 8007 Occurred.  The settings fast cannot be used."},
      {"CommPort", "three", "Form_Load(frmTerminal), error: 13 Occurred.  Type mismatch"},
      {"CommPort", "40000", "Form_Load(frmTerminal), error: 6 Occurred.  Overflow"},
      {"Handshaking", "7", "Form_Load(frmTerminal), error: 8007 Occurred.  No such flow control."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + std::string("=") + c.value);
    boxes.Clear();
    // All three keys are rewritten before each case, so a value from the previous case cannot
    // carry over.
    for (const char* key : {"Settings", "CommPort", "Handshaking"}) Store(key, "");
    Store(c.key, c.value);
    state.PendingLine = "half a line of an earlier capture";
    captureLog.CaptureLogPath = "earlier";

    frmTerminal& terminal = OpenWindow();

    EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::Ok, "QuillonError", c.box}}));
    EXPECT_FALSE(port->IsOpen());
    EXPECT_FALSE(terminal.GreenLampInFront());
    EXPECT_EQ(terminal.PanelText("Settings"), "Settings:");
    // Set before the stored settings are read: a replay still names the log it looked for,
    // and a line received after a click on the lamp is not glued to the earlier half line.
    EXPECT_EQ(state.PendingLine, "");
    EXPECT_EQ(captureLog.CaptureLogPath, LogPath());
    boxes.Clear();
    // Double clicking replays the raw log. No log file exists yet, so the box names LogPath(),
    // which shows the path was set even though loading ended early.
    terminal.txtTerm_DblClick();
    EXPECT_EQ(boxes.Texts().back(),
              "LoadDatFile:  " + LogPath() + " not found.Quillon:  File Not Found");
  }
}

TEST_F(CaptureWindowTest, AMissingPortIsReportedAndTheWindowOpensClosed) {
  // The fixture copies missingPorts into the port it makes while the window loads, so it has to be
  // set before OpenWindow.
  missingPorts = {1};
  frmTerminal& terminal = OpenWindow();

  EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::Warning, "", "The port Com1 is missing."}}));
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: ");
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "");
  EXPECT_FALSE(terminal.ConnectClockRunning());
}

TEST_F(CaptureWindowTest, EitherLampTogglesThePortAndEachOpeningRestartsTheClock) {
  frmTerminal& terminal = OpenWindow();
  clock.now = clock.now.addSecs(61);
  terminal.Timer1_Timer();
  // 61 seconds after opening, the panel shows 00:01:01, with a trailing space.
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "00:01:01 ");

  ClickLamp();
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: ");
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "");
  EXPECT_FALSE(terminal.ConnectClockRunning());

  clock.now = clock.now.addSecs(30);
  ClickLamp();
  EXPECT_TRUE(port->IsOpen());
  EXPECT_TRUE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 9600,n,8,1");
  terminal.Timer1_Timer();
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "00:00:00 ");
  // 25 hours after the reopen the panel shows 01:00:00, so the hours count wraps at 24.
  clock.now = clock.now.addSecs(25 * 3600);
  terminal.Timer1_Timer();
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "01:00:00 ");

  // The first tick after an opening, a little early, reads one second, not none.
  ClickLamp();
  ClickLamp();
  clock.now = clock.now.addMSecs(990);
  terminal.Timer1_Timer();
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "00:00:01 ");
  EXPECT_TRUE(boxes.boxes.empty());
}

// Closing through the toggle closes the raw log. The next received line then starts a new file, so
// "first" is no longer in it.
TEST_F(CaptureWindowTest, ClosingThroughTheToggleClosesTheRawLogSoTheNextLineStartsAFreshOne) {
  frmTerminal& terminal = OpenWindow();
  port->Receive("first\r\n");
  EXPECT_TRUE(captureLog.CaptureLogOpen);
  terminal.mnuOpen_Click();
  EXPECT_FALSE(captureLog.CaptureLogOpen);
  terminal.mnuOpen_Click();
  port->Receive("second\r\n");
  EXPECT_EQ(RawLog(), "second\r\n");
}

// Each case gives an event code, the status text expected, and whether an error box is expected.
// Codes 3 to 7 only set the status. Codes 1006 to 1010 and the unknown 8 also beep once and show
// an OK/Cancel box. Every code except 1 arms the status reset that the next Timer2 tick carries
// out.
TEST_F(CaptureWindowTest, PortEventsShowTheirTextsAndErrorsAskWhetherToGoOn) {
  const struct {
    int code;
    const char* status;
    bool box;
  } cases[] = {
      {1, "Status:", false},
      {3, "Status: Change in CTS Detected", false},
      {4, "Status: Change in DSR Detected", false},
      {5, "Status: Change in CD Detected", false},
      {6, "Status: The Phone is Ringing", false},
      {7, "Status: End of File Detected", false},
      {1006, "Status: Overrun Error", true},
      {1008, "Status: Receive Buffer Overflow", true},
      {1009, "Status: Parity Error", true},
      {1010, "Status: Transmit Buffer Full", true},
      {8, "Status: Unknown error or event", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    boxes.Clear();
    frmTerminal& terminal = OpenWindow();
    port->Raise(c.code);

    EXPECT_EQ(terminal.PanelText("Status"), c.status);
    EXPECT_EQ(boxes.beeps, c.box ? 1 : 0);
    if (c.box) {
      // Drops the prefix, so "Status: Parity Error" becomes the box text "Parity Error".
      const std::string error = std::string(c.status).substr(std::string("Status: ").size());
      EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::OkCancel, kErrorTitle, error}}));
    } else {
      EXPECT_TRUE(boxes.boxes.empty());
    }
    EXPECT_EQ(terminal.StatusResetPending(), c.code != 1);
    // The default answer is OK, so the port stays open after every box.
    EXPECT_TRUE(port->IsOpen()) << "OK keeps the port open";

    terminal.Timer2_Timer();
    // After the reset the panel shows the prefix followed by a space, unlike the "Status:" shown
    // at load.
    EXPECT_EQ(terminal.PanelText("Status"), "Status: ");
    EXPECT_FALSE(terminal.StatusResetPending());
  }
}

TEST_F(CaptureWindowTest, AnErrorRightAfterAnEventShowsOnlyItsOwnText) {
  frmTerminal& terminal = OpenWindow();
  // An event followed by an error: the status shows only the error's text, and only the error gets
  // a box and a beep.
  port->Raise(3);
  port->Raise(1009);
  EXPECT_EQ(terminal.PanelText("Status"), "Status: Parity Error");
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Parity Error"}));
  EXPECT_EQ(boxes.beeps, 1);
}

TEST_F(CaptureWindowTest, CancelInTheErrorBoxClosesThePortAndTheLampsFollow) {
  frmTerminal& terminal = OpenWindow();
  port->Receive(Frame("-30", "4800"));
  // A false answer means the error box is answered with Cancel.
  boxes.okAnswers = {false};
  port->Raise(1006);

  EXPECT_EQ(port->calls.back(), "SetOpen(false)");
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: ");
  EXPECT_FALSE(terminal.ConnectClockRunning());
  EXPECT_TRUE(terminal.StatusResetPending());
  EXPECT_TRUE(captureLog.CaptureLogOpen) << "a close outside the toggle leaves the raw log open";

  // A lamp click reopens the port after the Cancel closed it.
  ClickLamp();
  EXPECT_TRUE(port->IsOpen());
  EXPECT_TRUE(terminal.GreenLampInFront());
}

TEST_F(CaptureWindowTest, ReceivedBytesAreShownLoggedAndParsed) {
  frmTerminal& terminal = OpenWindow();
  // A frame split across two deliveries. The second one ends with the start of a line, "half",
  // that has no line end yet.
  port->Receive("FRAME -3");
  port->Receive("0\r\nENGINE RPM            4800 RPM\r\nhalf");

  // The display shows every byte, including the unfinished "half". The raw log holds only complete
  // lines, and the half line waits in PendingLine.
  EXPECT_EQ(Shown(), "FRAME -30\r\nENGINE RPM            4800 RPM\r\nhalf");
  EXPECT_EQ(RawLog(), "FRAME -30\r\nENGINE RPM            4800 RPM\r\n");
  EXPECT_EQ(table.RowCount, 1);
  // The table holds one column per frame: row 1 is the frame number and row 2 is the RPM.
  EXPECT_EQ(table.Cells(2, 1), "4800");
  EXPECT_EQ(state.PendingLine, "half");
  EXPECT_EQ(terminal.PanelText("Status"), "Status:");
  EXPECT_TRUE(boxes.boxes.empty());
}

// While a box is open the event loop runs and the port keeps notifying; those notifications
// must wait, or a frame received later would be parsed and logged before earlier ones.
TEST_F(CaptureWindowTest, NotificationsWaitWhileABoxIsOpenAndNothingIsLost) {
  // whileOpen runs inside the first box opened for "x", which is before the frame that follows "x"
  // is handled. It delivers a second frame and checks that the log still holds only "x".
  OpenWindow();
  boxes.whileOpen = [&] {
    port->Receive(Frame("-29", "2400"));
    EXPECT_EQ(RawLog(), "x\r\n") << "a notification was handled while a box was open";
  };
  // "x" is too short to parse: its boxes open while the frame after it is still to come.
  port->Receive("x\r\n" + Frame("-30", "4800"));

  // Both frames are logged and parsed in the order they arrived. An empty Waiting() shows that no
  // queued bytes were left behind.
  EXPECT_EQ(RawLog(), "x\r\n" + Frame("-30", "4800") + Frame("-29", "2400"));
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.Cells(1, 1), "-30");
  EXPECT_EQ(table.Cells(2, 1), "4800");
  EXPECT_EQ(table.Cells(1, 2), "-29");
  EXPECT_EQ(table.Cells(2, 2), "2400");
  EXPECT_EQ(port->Waiting(), "");
}

TEST_F(CaptureWindowTest, BytesArrivingWhileAnErrorBoxIsOpenFollowIt) {
  frmTerminal& terminal = OpenWindow();
  // Bytes arrive while the parity error box is open. They must not show until the box closes, and
  // then they show and are parsed.
  boxes.whileOpen = [&] {
    port->Receive(Frame("1", "900"));
    EXPECT_EQ(Shown(), "");
  };
  port->Raise(1009);
  EXPECT_EQ(Shown(), Frame("1", "900"));
  EXPECT_EQ(table.RowCount, 1);
  EXPECT_EQ(terminal.PanelText("Status"), "Status: Parity Error");
}

// An unplugged adapter: the racer is told what happened, in words, with the lamps and the clock
// already showing it, and the line it cut is ended there.
TEST_F(CaptureWindowTest, AVanishingDeviceIsReportedOnceWithTheLampsAlreadyShowingIt) {
  frmTerminal& terminal = OpenWindow();
  // The device path is set so that the warning names it. The trailing "24" is an unfinished line
  // when the port vanishes.
  port->device = "/dev/ttyUSB0";
  port->Receive(Frame("-30", "4800") + "ENGINE RPM            24");
  bool shownClosedUnderTheBox = false;
  // Records the lamps, clock and settings panel while the warning is still open, to show they
  // changed before the box appeared.
  boxes.whileOpen = [&] {
    shownClosedUnderTheBox = !terminal.GreenLampInFront() && !terminal.ConnectClockRunning() &&
                             terminal.PanelText("Settings") == "Settings: ";
  };
  port->Vanish();

  EXPECT_EQ(boxes.boxes,
            (std::vector<Box>{{Kind::Warning, "",
                               "The scanner's port Com1 (/dev/ttyUSB0) went away \u2014 is the "
                               "cable unplugged?"}}));
  EXPECT_TRUE(shownClosedUnderTheBox);
  EXPECT_EQ(terminal.PanelText("Status"), "Status: Port lost");
  EXPECT_EQ(boxes.beeps, 0);
  // The cut line is ended with CR LF in both the log and the display, and PendingLine is cleared.
  EXPECT_EQ(RawLog(), Frame("-30", "4800") + "ENGINE RPM            24\r\n");
  EXPECT_EQ(table.Cells(2, 1), "4800") << "the value cut short (24) is not parsed";
  EXPECT_EQ(state.PendingLine, "");
  EXPECT_EQ(Shown(), Frame("-30", "4800") + "ENGINE RPM            24\r\n");

  // Closing the window ends the watch for the device, completes the capture, closes the raw log,
  // and adds no further box.
  terminal.close();
  EXPECT_FALSE(terminal.WatchingForReconnect());
  EXPECT_TRUE(state.CaptureComplete);
  EXPECT_FALSE(captureLog.CaptureLogOpen);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(CaptureWindowTest, ARepluggedDeviceIsOpenedAgainWithTheSameSettingsWithoutAClick) {
  Store("Settings", "19200,n,8,1");
  frmTerminal& terminal = OpenWindow();
  port->Receive(Frame("-30", "4800"));
  // The device is still absent, so the first reconnect tick cannot open the port.
  port->missingPorts = {1};
  port->Vanish();
  ASSERT_TRUE(terminal.WatchingForReconnect());
  terminal.Reconnect_Timer();
  EXPECT_FALSE(port->IsOpen()) << "still unplugged";
  EXPECT_FALSE(terminal.GreenLampInFront());

  port->missingPorts.clear();
  // Only the window's own reconnect timer reopens the port here, within three seconds. The status
  // then shows Reconnected and the stored settings are applied again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return port->IsOpen(); }, 3000)) << "the watch's own timer";
  EXPECT_TRUE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Status"), "Status: Reconnected");
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 19200,n,8,1");
  EXPECT_TRUE(terminal.ConnectClockRunning());
  EXPECT_FALSE(terminal.WatchingForReconnect());

  port->Receive(Frame("-29", "2400"));
  // Unlike a close through the toggle, a reconnect keeps the raw log going, so the first frame is
  // still there.
  EXPECT_EQ(RawLog(), Frame("-30", "4800") + Frame("-29", "2400")) << "the same capture goes on";
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(CaptureWindowTest, OpeningOrClosingThePortByHandEndsTheWatchForTheDevice) {
  // The three actions, each tried on a new window after the device vanishes, are a lamp click, a
  // double click replay, and closing the window. Each one must end the watch.
  const std::function<void(frmTerminal&)> actions[] = {
      [&](frmTerminal&) { ClickLamp(); },
      [&](frmTerminal& terminal) { terminal.txtTerm_DblClick(); },
      [&](frmTerminal& terminal) { terminal.close(); },
  };
  for (const auto& act : actions) {
    frmTerminal& terminal = OpenWindow();
    port->Vanish();
    ASSERT_TRUE(terminal.WatchingForReconnect());
    act(terminal);
    EXPECT_FALSE(terminal.WatchingForReconnect());
  }
}

// Line noise or a wrong speed makes every line fail to parse: one box, then a count.
TEST_F(CaptureWindowTest, NoiseShowsOneBoxAndCountsTheRestInTheStatusBar) {
  frmTerminal& terminal = OpenWindow();
  auto& panel = Find<QLabel>(terminal, "Unparsed");
  EXPECT_TRUE(panel.isHidden());
  port->Receive(Frame("-30", "4800"));
  // Seventeen lines that cannot be parsed follow one good frame.
  for (int i = 0; i < 17; ++i) port->Receive("<b>noise " + std::to_string(i) + "\r\n");

  // Only the first unparsed line gets a box. The other sixteen are only counted in the panel.
  EXPECT_EQ(
      boxes.Texts(),
      (std::vector<std::string>{
          "GetLineType(frmTerminal), error: 5 Occurred.  Invalid procedure call or argument"}));
  EXPECT_EQ(terminal.PanelText("Unparsed"), "17 lines not understood");
  EXPECT_FALSE(panel.isHidden());
  const QString tip = terminal.TextBoxWidget().toolTip();
  EXPECT_TRUE(tip.contains("17 lines not understood")) << tip.toStdString();
  // The tooltip escapes markup, so the received "<b>" shows as text instead of formatting.
  EXPECT_TRUE(tip.contains("&lt;b&gt;noise 0")) << "shown as the text it is";
  EXPECT_TRUE(tip.contains(QFile::decodeName(LogPath().c_str()).toHtmlEscaped()));
  EXPECT_EQ(table.Cells(2, 1), "4800");

  // The replay is a parse of its own.
  terminal.close();
  boxes.Clear();
  OpenWindow();
  EXPECT_TRUE(Find<QLabel>(*window, "Unparsed").isHidden()) << "a new capture counts afresh";
  // The raw log holds the good frame and all seventeen noise lines. Replaying it shows the replay
  // box plus one failure box and counts 17 again.
  window->txtTerm_DblClick();
  EXPECT_EQ(boxes.boxes.size(), 2u) << "the replay's box and its first failure's";
  EXPECT_EQ(window->PanelText("Unparsed"), "17 lines not understood");
}

// Fixed blue text on a dark theme's dark grey read at 1.3:1.
TEST_F(CaptureWindowTest, CaptureTextReadsInLightAndDarkThemes) {
  frmTerminal& terminal = OpenWindow();
  // Reads the text and background colours the text box actually uses after a palette change.
  const auto colours = [&] {
    const QPalette shown = terminal.TextBoxWidget().palette();
    return std::pair(shown.color(QPalette::Text), shown.color(QPalette::Base));
  };
  QPalette light = terminal.palette();
  light.setColor(QPalette::Base, Qt::white);
  terminal.setPalette(light);
  // On a white background the blue text is kept as it is.
  EXPECT_EQ(colours(), std::pair(QColor(Qt::blue), QColor(Qt::white)));

  QPalette dark = light;  // a theme switched while the window is open
  dark.setColor(QPalette::Base, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
  terminal.setPalette(dark);
  const auto [text, base] = colours();
  EXPECT_EQ(base, QColor(0x35, 0x35, 0x35));
  // After switching to the dark palette, the text colour must reach at least 4.5:1 contrast
  // against the new background.
  EXPECT_GE(ContrastRatio(text, base), 4.5) << text.name().toStdString();
}

// Each case gives whether the port is open, the echo setting, the key pressed, the bytes expected
// at the port, and the text expected in the box. With the port closed nothing is sent, and the box
// edits normally whatever echo says. With the port open and echo off, keys are sent and the box is
// left as it was.
TEST_F(CaptureWindowTest, TypedKeysGoToThePortAndEchoDecidesWhetherTheyShow) {
  const struct {
    bool open;
    bool echo;
    Qt::Key key;
    const char* sent;
    const char* shown;  // the box held "ab" with the caret after "a"
  } cases[] = {
      {true, false, Qt::Key_C, "c", "ab"},
      {true, true, Qt::Key_C, "c", "acb"},
      {false, false, Qt::Key_C, "", "acb"},
      {false, true, Qt::Key_C, "", "acb"},
      {true, false, Qt::Key_Return, "\r", "ab"},
      {true, false, Qt::Key_Backspace, "\b", "ab"},
      {true, true, Qt::Key_Backspace, "\b", "b"},
      {true, false, Qt::Key_Left, "", "ab"},  // types nothing: the caret moves, nothing is sent
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.open << c.echo << c.key);
    frmTerminal& terminal = OpenWindow();
    if (!c.open) terminal.mnuOpen_Click();
    state.EchoOn = c.echo;
    QPlainTextEdit& box = terminal.TextBoxWidget();
    box.setPlainText("ab");
    QTextCursor caret = box.textCursor();
    caret.setPosition(1);
    box.setTextCursor(caret);

    // Only the C key carries text. Return and Backspace carry none, so their "\r" and "\b" come
    // from the key code.
    const QString text = c.key == Qt::Key_C ? QStringLiteral("c") : QString();
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);

    EXPECT_EQ(port->sent, c.sent);
    EXPECT_EQ(Shown(), c.shown);
    if (c.open && !c.echo && c.key != Qt::Key_Left) {
      EXPECT_EQ(box.textCursor().position(), 2) << "the caret goes to the end";
    }
  }
}

TEST_F(CaptureWindowTest, DoubleClickReplaysTheRawLogAfterClosingThePort) {
  const std::string raw = Frame("-30", "4800") + Frame("-29", "2400");
  // The raw log is written before the window loads, so the double click has a file to replay.
  WriteRawLog(raw);
  frmTerminal& terminal = OpenWindow();
  // The double click goes to the viewport because that widget is the one that receives mouse input
  // in a plain text edit.
  QTest::mouseDClick(terminal.TextBoxWidget().viewport(), Qt::LeftButton);

  EXPECT_EQ(boxes.boxes,
            (std::vector<Box>{{Kind::Ok, ApplicationTitle(), "Reading in from Log File"}}));
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.Cells(2, 2), "2400");
  // The replay closes the port, parses both frames and leaves the file byte for byte as it was.
  EXPECT_EQ(RawLog(), raw) << "a replay writes nothing";
}

TEST_F(CaptureWindowTest, DoubleClickDoesNothingWhileTheRawLogIsBeingWritten) {
  frmTerminal& terminal = OpenWindow();
  port->Receive(Frame("-30", "4800"));
  // The capture log is open because a frame was received, so the double click is ignored: no box,
  // no close, no extra rows.
  terminal.txtTerm_DblClick();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(port->IsOpen());
  EXPECT_EQ(table.RowCount, 1);
}

TEST_F(CaptureWindowTest, ClosingTheWindowClosesThePortAndTheRawLogAndCompletesTheCapture) {
  frmTerminal& terminal = OpenWindow();
  port->Receive(Frame("-30", "4800"));
  // Triggering the exit action hides the window, closes the port, completes the capture and closes
  // the raw log, which keeps the frame.
  Find<QAction>(terminal, "mnuFileExit").trigger();

  EXPECT_FALSE(terminal.isVisible());
  EXPECT_EQ(port->calls.back(), "SetOpen(false)");
  EXPECT_TRUE(state.CaptureComplete);
  EXPECT_FALSE(captureLog.CaptureLogOpen);
  EXPECT_EQ(RawLog(), Frame("-30", "4800"));
}

TEST_F(CaptureWindowTest, ResizePlacesTheTextBoxBetweenTheBarsAndReportsTooSmallAWindow) {
  frmTerminal& terminal = OpenWindow();
  terminal.resize(400, 300);
  const QRect placed = terminal.TextBoxWidget().geometry();
  const int menu = Find<QWidget>(terminal, "tbrToolBar").y();
  // The text box runs from 26 pixels below the toolbar's top to 21 pixels above the window's
  // bottom, across the full width. With the toolbar at 0 that would be QRect(0, 26, 400, 253).
  EXPECT_EQ(placed, QRect(0, menu + 26, 400, 300 - menu - 26 - 21));
  EXPECT_EQ(Find<QWidget>(terminal, "Frame1").x(), 400 - 24);
  EXPECT_TRUE(boxes.boxes.empty());

  // Here the text box height would be 20 - 21 = -1, so the resize is reported in a box and the
  // controls keep their earlier places.
  terminal.resize(400, menu + 26 + 20);
  EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::Ok, "QuillonError",
                                            "Form_Resize(frmTerminal), error: 5 Occurred.  "
                                            "Invalid procedure call or argument"}}));
  EXPECT_EQ(terminal.TextBoxWidget().geometry(), placed) << "the controls keep their places";
}

TEST_F(CaptureWindowTest, ThePropertiesButtonOpensTheSettingsDialogModally) {
  frmTerminal& terminal = OpenWindow();
  QAction& button = Find<QAction>(terminal, "Properties");
  EXPECT_EQ(button.toolTip(), "Set Communication Properties...");
  button.trigger();
  // The dialog is found as a child of the window by its object name. The reject below closes it.
  auto& dialog = Find<frmProperties>(terminal, "frmProperties");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.windowTitle(), "CommPort Properties");
  dialog.reject();
}

}  // namespace
}  // namespace quillon
