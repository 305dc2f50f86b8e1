/*
 * Checks frmTerminal, the capture window, through the CaptureWindowTest fixture, which supplies a
 * fake port that records its calls, fake message boxes that record what they show and answer from
 * a queue, a settable clock and stored settings. Loading applies the stored port settings and
 * opens the port, and each lamp click toggles it, restarting the connect clock on every opening.
 * Port events show a status text, and errors beep and ask in an OK/Cancel box whether to go on.
 * Received bytes are shown, written to the raw log as whole lines and parsed into table rows, and
 * notifications that arrive while a box is open wait until it closes. Double-clicking the text box
 * replays the raw log.
 */
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include "CaptureWindowFixture.h"
#include "frmProperties.h"

namespace quillon {
namespace {

using Kind = FakeMessageBoxes::Kind;
using Box = FakeMessageBoxes::Box;
// The title of the OK/Cancel box for port errors. OK keeps the port open and Cancel closes it.
const std::string kErrorTitle = "Click Cancel to quit, OK to ignore.";

TEST_F(CaptureWindowTest, LoadWithNothingStoredOpensANewPort) {
  // A half line left over from an earlier capture must be cleared by the load.
  state.PendingLine = "half a line";
  frmTerminal& terminal = OpenWindow();

  EXPECT_EQ(terminal.windowTitle(), "Capture Log from Scanner");
  // With nothing stored, the only port call is the opening, and the settings panel shows
  // 9600,n,8,1.
  EXPECT_EQ(port->calls, (std::vector<std::string>{"SetOpen(true)"}));
  EXPECT_TRUE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 9600,n,8,1");
  EXPECT_EQ(terminal.PanelText("Status"), "Status:");
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "");
  EXPECT_TRUE(terminal.ConnectClockRunning());
  EXPECT_EQ(state.PendingLine, "");
  // The raw log's path is set, but the log is not opened until a line arrives.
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

  // The stored values are applied in a fixed order: settings text, then port number, then
  // handshaking, and only then the opening.
  EXPECT_EQ(port->calls,
            (std::vector<std::string>{"SetSettingsText(19200,E,7,1.5)", "SetPortNumber(3)",
                                      "SetHandshaking(2)", "SetOpen(true)"}));
  // The settings panel shows the parity in lower case, so E appears as e.
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 19200,e,7,1.5");
}

TEST_F(CaptureWindowTest, AStoredValueThePortRefusesEndsTheLoadWithThePortClosed) {
  // Each stored value the port refuses raises one box with an error number and text, such as 13
  // for a port number that is not a number and 6 for 40000.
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
    // All three keys are emptied first, so that only the case's own key holds a value.
    for (const char* key : {"Settings", "CommPort", "Handshaking"}) Store(key, "");
    Store(c.key, c.value);
    // These two values show that the load stopped before it cleared the pending line or set the
    // raw log's path.
    state.PendingLine = "kept";
    captureLog.CaptureLogPath = "earlier";

    frmTerminal& terminal = OpenWindow();

    EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::Ok, "QuillonError", c.box}}));
    EXPECT_FALSE(port->IsOpen());
    EXPECT_FALSE(terminal.GreenLampInFront());
    EXPECT_EQ(terminal.PanelText("Settings"), "Settings:");
    EXPECT_EQ(state.PendingLine, "kept");
    EXPECT_EQ(captureLog.CaptureLogPath, "earlier");
  }
}

TEST_F(CaptureWindowTest, AMissingPortIsReportedAndTheWindowOpensClosed) {
  // Port 1 is missing, so the load shows a warning with an empty title and the window opens with
  // the port closed.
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
  // 61 seconds show as 00:01:01, followed by a trailing space.
  clock.now = clock.now.addSecs(61);
  terminal.Timer1_Timer();
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "00:01:01 ");

  ClickLamp();
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: ");
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "");
  EXPECT_FALSE(terminal.ConnectClockRunning());

  // Time that passes while the port is closed does not count: the reopening restarts the clock at
  // 00:00:00.
  clock.now = clock.now.addSecs(30);
  ClickLamp();
  EXPECT_TRUE(port->IsOpen());
  EXPECT_TRUE(terminal.GreenLampInFront());
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: 9600,n,8,1");
  terminal.Timer1_Timer();
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "00:00:00 ");
  // 25 hours, which is 90000 seconds, show as 01:00:00, so the hours wrap at 24.
  clock.now = clock.now.addSecs(25 * 3600);
  terminal.Timer1_Timer();
  EXPECT_EQ(terminal.PanelText("ConnectTime"), "01:00:00 ");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(CaptureWindowTest, ClosingThroughTheToggleClosesTheRawLogSoTheNextLineStartsAFreshOne) {
  frmTerminal& terminal = OpenWindow();
  port->Receive("first\r\n");
  EXPECT_TRUE(captureLog.CaptureLogOpen);
  // Closing through mnuOpen_Click closes the raw log as well, so the next line opens a fresh log
  // that holds only "second".
  terminal.mnuOpen_Click();
  EXPECT_FALSE(captureLog.CaptureLogOpen);
  terminal.mnuOpen_Click();
  port->Receive("second\r\n");
  EXPECT_EQ(RawLog(), "second\r\n");
}

TEST_F(CaptureWindowTest, PortEventsShowTheirTextsAndErrorsAskWhetherToGoOn) {
  // Code 1 clears the status text. Codes 3 to 7 show an event text with no box. Every other code,
  // 8 included, beeps once and shows its error text in an OK/Cancel box.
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
      {1011, "Status: Unknown error or event", true},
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
      // The box's text is the status text without its "Status: " prefix.
      const std::string error = std::string(c.status).substr(std::string("Status: ").size());
      EXPECT_EQ(boxes.boxes, (std::vector<Box>{{Kind::OkCancel, kErrorTitle, error}}));
    } else {
      EXPECT_TRUE(boxes.boxes.empty());
    }
    // Every code except 1 arms a pending status reset. Timer2_Timer carries it out and leaves
    // "Status: " with a trailing space.
    EXPECT_EQ(terminal.StatusResetPending(), c.code != 1);
    // With no answers queued, the box is answered OK.
    EXPECT_TRUE(port->IsOpen()) << "OK keeps the port open";

    terminal.Timer2_Timer();
    EXPECT_EQ(terminal.PanelText("Status"), "Status: ");
    EXPECT_FALSE(terminal.StatusResetPending());
  }
}

TEST_F(CaptureWindowTest, AnErrorRightAfterAnEventShowsOnlyItsOwnText) {
  frmTerminal& terminal = OpenWindow();
  port->Raise(3);
  // The error replaces the event's text rather than adding to it, and it brings exactly one box
  // and one beep.
  port->Raise(1009);
  EXPECT_EQ(terminal.PanelText("Status"), "Status: Parity Error");
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Parity Error"}));
  EXPECT_EQ(boxes.beeps, 1);
}

TEST_F(CaptureWindowTest, CancelInTheErrorBoxClosesThePortAndTheLampsFollow) {
  frmTerminal& terminal = OpenWindow();
  port->Receive(Frame("-30", "4800"));
  // Queues a Cancel answer for the next OK/Cancel box.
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
  // A frame split across two receives shows as its bytes arrive. The raw log gets only complete
  // lines, and "half" waits in PendingLine.
  port->Receive("FRAME -3");
  port->Receive("0\r\nENGINE RPM            4800 RPM\r\nhalf");

  EXPECT_EQ(Shown(), "FRAME -30\r\nENGINE RPM            4800 RPM\r\nhalf");
  EXPECT_EQ(RawLog(), "FRAME -30\r\nENGINE RPM            4800 RPM\r\n");
  // The first frame becomes row 1, and Cells takes the column first, so cell (2, 1) holds its RPM.
  EXPECT_EQ(table.RowCount, 1);
  EXPECT_EQ(table.Cells(2, 1), "4800");
  EXPECT_EQ(state.PendingLine, "half");
  EXPECT_EQ(terminal.PanelText("Status"), "Status:");
  EXPECT_TRUE(boxes.boxes.empty());
}

// While a box is open the event loop runs and the port keeps notifying; those notifications
// must wait, or a frame received later would be parsed and logged before earlier ones.
TEST_F(CaptureWindowTest, NotificationsWaitWhileABoxIsOpenAndNothingIsLost) {
  OpenWindow();
  // whileOpen runs while a box is up. The frame it receives must not reach the raw log until the
  // box closes.
  boxes.whileOpen = [&] {
    port->Receive(Frame("-29", "2400"));
    EXPECT_EQ(RawLog(), "x\r\n") << "a notification was handled while a box was open";
  };
  // "x" is too short to parse: its boxes open while the frame after it is still to come.
  port->Receive("x\r\n" + Frame("-30", "4800"));

  // The raw log keeps arrival order: x, then frame -30, then frame -29.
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
  // Bytes received while the error box is open are not shown until the box closes, and then they
  // follow it.
  boxes.whileOpen = [&] {
    port->Receive(Frame("1", "900"));
    EXPECT_EQ(Shown(), "");
  };
  port->Raise(1009);
  EXPECT_EQ(Shown(), Frame("1", "900"));
  EXPECT_EQ(table.RowCount, 1);
  EXPECT_EQ(terminal.PanelText("Status"), "Status: Parity Error");
}

TEST_F(CaptureWindowTest, AVanishingDeviceIsReportedOnceAndTheRowsSoFarStay) {
  frmTerminal& terminal = OpenWindow();
  port->Receive(Frame("-30", "4800") + Frame("-29", "2400"));
  // A vanished device raises a single box. The lamp and the settings panel follow the closed port,
  // and the rows received so far stay.
  port->Vanish();

  EXPECT_EQ(boxes.boxes,
            (std::vector<Box>{{Kind::OkCancel, kErrorTitle, "Unknown error or event"}}));
  EXPECT_FALSE(terminal.GreenLampInFront()) << "the lamp shows the port's real state";
  EXPECT_EQ(terminal.PanelText("Settings"), "Settings: ");
  EXPECT_FALSE(terminal.ConnectClockRunning());
  EXPECT_EQ(table.RowCount, 2);

  // Closing the window completes the capture and closes the raw log with both frames in it,
  // without raising a second box.
  terminal.close();
  EXPECT_TRUE(state.CaptureComplete);
  EXPECT_FALSE(captureLog.CaptureLogOpen);
  EXPECT_EQ(RawLog(), Frame("-30", "4800") + Frame("-29", "2400"));
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(CaptureWindowTest, TypedKeysGoToThePortAndEchoDecidesWhetherTheyShow) {
  // With the port open the key is sent, and echo decides whether it also shows at the caret. With
  // the port closed nothing is sent, and the key edits the box as ordinary typing whether echo is
  // on or off. Backspace with echo removes the "a" before the caret, which leaves "b".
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
    // The load opened the port, so this click closes it for the closed-port cases.
    if (!c.open) terminal.mnuOpen_Click();
    state.EchoOn = c.echo;
    QPlainTextEdit& box = terminal.TextBoxWidget();
    box.setPlainText("ab");
    QTextCursor caret = box.textCursor();
    caret.setPosition(1);
    box.setTextCursor(caret);

    // Only C carries text, and every other key arrives with empty text.
    const QString text = c.key == Qt::Key_C ? QStringLiteral("c") : QString();
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, text);
    QApplication::sendEvent(&box, &press);

    EXPECT_EQ(port->sent, c.sent);
    EXPECT_EQ(Shown(), c.shown);
    // When a key is sent but not shown, the caret moves to the end of "ab", position 2.
    if (c.open && !c.echo && c.key != Qt::Key_Left) {
      EXPECT_EQ(box.textCursor().position(), 2) << "the caret goes to the end";
    }
  }
}

TEST_F(CaptureWindowTest, DoubleClickReplaysTheRawLogAfterClosingThePort) {
  const std::string raw = Frame("-30", "4800") + Frame("-29", "2400");
  // A raw log from an earlier capture is written before the window opens. The double-click closes
  // the port, tells the user in a box, reads both frames into the table and writes nothing to the
  // log.
  WriteRawLog(raw);
  frmTerminal& terminal = OpenWindow();
  QTest::mouseDClick(terminal.TextBoxWidget().viewport(), Qt::LeftButton);

  EXPECT_EQ(boxes.boxes,
            (std::vector<Box>{{Kind::Ok, ApplicationTitle(), "Reading in from Log File"}}));
  EXPECT_FALSE(port->IsOpen());
  EXPECT_FALSE(terminal.GreenLampInFront());
  EXPECT_EQ(table.RowCount, 2);
  EXPECT_EQ(table.Cells(2, 2), "2400");
  EXPECT_EQ(RawLog(), raw) << "a replay writes nothing";
}

TEST_F(CaptureWindowTest, DoubleClickDoesNothingWhileTheRawLogIsBeingWritten) {
  frmTerminal& terminal = OpenWindow();
  // Once a received line has opened the raw log for writing, a double-click shows nothing, keeps
  // the port open and adds no rows.
  port->Receive(Frame("-30", "4800"));
  terminal.txtTerm_DblClick();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_TRUE(port->IsOpen());
  EXPECT_EQ(table.RowCount, 1);
}

TEST_F(CaptureWindowTest, ClosingTheWindowClosesThePortAndTheRawLogAndCompletesTheCapture) {
  frmTerminal& terminal = OpenWindow();
  port->Receive(Frame("-30", "4800"));
  // Exit hides the window, and the last port call is the closing. The capture is marked complete,
  // and the raw log is closed holding what was received.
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
  // The text box fills the width, starting 26 pixels below the toolbar's top and leaving 21 pixels
  // at the bottom. Frame1 sits 24 pixels in from the right edge.
  EXPECT_EQ(placed, QRect(0, menu + 26, 400, 300 - menu - 26 - 21));
  EXPECT_EQ(Find<QWidget>(terminal, "Frame1").x(), 400 - 24);
  EXPECT_TRUE(boxes.boxes.empty());

  // This height leaves 20 pixels below the toolbar's offset, and 20 - 21 = -1 is no height at all.
  // The resize reports error 5, and the controls stay where they were.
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
  auto& dialog = Find<frmProperties>(terminal, "frmProperties");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.windowTitle(), "CommPort Properties");
  // Rejecting closes the dialog the test opened.
  dialog.reject();
}

}  // namespace
}  // namespace quillon
