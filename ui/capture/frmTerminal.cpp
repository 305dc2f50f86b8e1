#include "ui/capture/frmTerminal.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/AppContext.h"
#include "capture/CaptureLog.h"
#include "capture/ConnectClock.h"
#include "capture/PortNotification.h"
#include "capture/PortWarning.h"
#include "capture/ReceivedText.h"
#include "capture/StoredPortSettings.h"
#include "core/AppTitle.h"
#include "core/Failure.h"
#include "core/Guard.h"
#include "core/Module1.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/SerialFailures.h"
#include "platform/SerialPort.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTextBox.h"
#include "ui/capture/Pictures.h"
#include "ui/capture/ReadableColour.h"
#include "ui/capture/ScrollBarRelayout.h"
#include "ui/capture/TypedKey.h"
#include "ui/capture/frmProperties.h"
#include "ui/common/Twips.h"

namespace quillon {
namespace {

constexpr const char* kErrorBoxTitle = "Click Cancel to quit, OK to ignore.";
const QString kStatus = QStringLiteral("Status");
const QString kSettings = QStringLiteral("Settings");
const QString kConnectTime = QStringLiteral("ConnectTime");
const QString kUnparsed = QStringLiteral("Unparsed");

QLabel* MakeLamp(QWidget& frame, const char* name, const QColor& colour) {
  auto* lamp = new QLabel(&frame);
  lamp->setObjectName(name);
  lamp->setGeometry(TwipsRect(0, 0, 240, 240));
  lamp->setScaledContents(true);
  lamp->setPixmap(LampPicture(colour));
  lamp->setToolTip(QStringLiteral("Toggles Port"));
  return lamp;
}

QLabel* MakePanel(QStatusBar& bar, const QString& key, const QString& text, const QString& tip,
                  int stretch) {
  auto* panel = new QLabel(text, &bar);
  panel->setObjectName(key);
  panel->setToolTip(tip);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bar.addWidget(panel, stretch);
  return panel;
}

}  // namespace

frmTerminal::frmTerminal(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), MSComm1(context.makeSerialPort()) {
  setObjectName(QStringLiteral("frmTerminal"));
  setWindowTitle(QStringLiteral("Capture Log from Scanner"));
  setWindowIcon(CaptureWindowIcon());
  setWindowModality(Qt::ApplicationModal);
  BuildControls();
  resize(Twips(7395), Twips(5115));
  MSComm1->SetPortEventHandler([this] { MSComm1_OnComm(); });
  Form_Load();
}

frmTerminal::~frmTerminal() { MSComm1->SetPortEventHandler({}); }

void frmTerminal::BuildControls() {
  menuBar_ = new QMenuBar(this);
  QAction* exit = menuBar_->addAction(QStringLiteral("&Close"));
  exit->setObjectName(QStringLiteral("mnuFileExit"));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  tbrToolBar = new QToolBar(this);
  tbrToolBar->setObjectName(QStringLiteral("tbrToolBar"));
  tbrToolBar->setMovable(false);
  tbrToolBar->setIconSize(QSize(16, 16));
  tbrToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  QAction* properties = tbrToolBar->addAction(PropertiesIcon(), QString());
  properties->setObjectName(QStringLiteral("Properties"));
  properties->setToolTip(QStringLiteral("Set Communication Properties..."));
  connect(properties, &QAction::triggered, this, [this] { ShowProperties(); });

  Frame1 = new QWidget(tbrToolBar);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(0, Twips(75), Twips(240), Twips(240));
  imgConnected = MakeLamp(*Frame1, "imgConnected", OpenLampColour());
  imgNotConnected = MakeLamp(*Frame1, "imgNotConnected", ClosedLampColour());
  imgNotConnected->raise();
  imgConnected->installEventFilter(this);
  imgNotConnected->installEventFilter(this);

  txtTerm = new QPlainTextEdit(this);
  txtTerm->setObjectName(QStringLiteral("txtTerm"));
  txtTerm->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A long capture would otherwise keep every block it showed in the undo history.
  txtTerm->setUndoRedoEnabled(false);
  txtTerm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtTerm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Always shown, so laying them out on every added line would only redraw them.
  StopScrollBarRelayout(*txtTerm);
  // The scanner lines its printout up in columns. Its Latin-1 text needs no shaping, which
  // would otherwise be much of laying out each line as a capture scrolls by.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setStyleStrategy(QFont::PreferNoShaping);
  txtTerm->setFont(fixed);
  txtTerm->installEventFilter(this);
  txtTerm->viewport()->installEventFilter(this);
  textBox_ = std::make_unique<QtTextBox>(*txtTerm);

  sbrStatus = new QStatusBar(this);
  sbrStatus->setObjectName(QStringLiteral("sbrStatus"));
  sbrStatus->setSizeGripEnabled(false);
  MakePanel(*sbrStatus, kStatus, "Status:", "Communications Port Status", 2);
  MakePanel(*sbrStatus, kSettings, "Settings:", "Communications Port Settings", 2);
  MakePanel(*sbrStatus, kConnectTime, "", "Connect Time", 1);
  // "17 lines not understood", shown only when the parser failed on some.
  MakePanel(*sbrStatus, kUnparsed, "", "", 2)->hide();

  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer2.setInterval(2000);
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

void frmTerminal::Form_Load() {
  Guard(context_.boxes, "Form_Load(frmTerminal)", [&] {
    txtTerm->clear();
    ColourTextBox();

    if (const QScreen* display = screen()) {
      const QRect area = display->availableGeometry();
      move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    // Before the stored settings, which may fail: a replay must still name the raw log it
    // reads, and no half line of an earlier capture may join this one's first.
    context_.module1.PendingLine.clear();
    context_.module1.PendingLineEnd = LineEndState::kNone;
    context_.captureLog.CaptureLogPath = context_.captureLogPath;
    context_.captureLog.Close();
    unparsed_.Clear();
    unparsedShown_ = -1;
    ShowUnparsed();

    ApplyStoredPortSettings(context_.settings, *MSComm1);
    if (!MSComm1->IsOpen()) mnuOpen_Click();
  });
}

// Blue text, as the scanner's printout has always shown, in a shade that reads on the box's
// background in light and dark themes alike.
void frmTerminal::ColourTextBox() {
  QPalette colours = txtTerm->palette();
  const QColor background = palette().color(QPalette::Base);
  colours.setColor(QPalette::Base, background);
  colours.setColor(QPalette::Text, ReadableColour(Qt::blue, background));
  txtTerm->setPalette(colours);
}

void frmTerminal::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) ColourTextBox();
}

void frmTerminal::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceBars();
  Form_Resize();
}

// The menu, tool bar and status bar keep to their edges on their own, as aligned bars do.
void frmTerminal::PlaceBars() {
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  tbrToolBar->setGeometry(0, menuHeight, width(), Twips(390));
  sbrStatus->setGeometry(0, height() - Twips(315), width(), Twips(315));
}

void frmTerminal::Form_Resize() {
  Guard(context_.boxes, "Form_Resize(frmTerminal)", [&] {
    const int innerTop = menuBar_->height();
    const int innerWidth = width();
    const int innerHeight = height() - innerTop;
    const int textHeight = innerHeight - sbrStatus->height() - tbrToolBar->height();
    if (textHeight < 0) throw Failure::InvalidArgument();
    txtTerm->setGeometry(0, innerTop + tbrToolBar->height(), innerWidth, textHeight);
    Frame1->move(innerWidth - Frame1->width() * 3 / 2, Frame1->y());
  });
}

void frmTerminal::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmTerminal::Form_Unload() {
  reconnect_.Stop();
  Guard(context_.boxes, "Form_Unload(frmTerminal)", [&] {
    if (MSComm1->IsOpen()) mnuOpen_Click();
  });
  // Also after Cancel in a port error box left it open: the next capture starts a fresh log.
  context_.captureLog.Close();
  context_.module1.CaptureComplete = true;
}

void frmTerminal::mnuOpen_Click() { RunToggle(false); }

void frmTerminal::TogglePortForDialog() { RunToggle(true); }

void frmTerminal::RunToggle(bool failureToCaller) {
  // Whoever opens or closes the port now decides; the watch for a lost device ends.
  reconnect_.Stop();
  SerialPort& port = *MSComm1;
  if (failureToCaller)
    port.SetOpen(!port.IsOpen());
  else
    WarnOnFailure(context_.boxes, [&] { port.SetOpen(!port.IsOpen()); });

  if (port.IsOpen()) {
    ShowPortOpen();
  } else {
    ShowPortClosed();
    // The settings dialog closes and reopens the port to apply new settings: the capture goes
    // on, and so does its raw log, which would otherwise start afresh and lose its first part.
    if (!failureToCaller && context_.captureLog.CaptureLogOpen) context_.captureLog.Close();
  }
}

void frmTerminal::ShowPortState() {
  if (MSComm1->IsOpen() == shownOpen_) return;
  if (shownOpen_)
    ShowPortClosed();
  else
    ShowPortOpen();
}

void frmTerminal::ShowPortOpen() {
  imgConnected->raise();
  shownOpen_ = true;
  SetPanel(kSettings, "Settings: " + QString::fromLatin1(MSComm1->GetSettingsText()));
  StartConnectTimer();
}

void frmTerminal::ShowPortClosed() {
  imgNotConnected->raise();
  shownOpen_ = false;
  SetPanel(kSettings, QStringLiteral("Settings: "));
  StopConnectTimer();
}

void frmTerminal::StartConnectTimer() {
  ConnectStart_ = context_.clock.ElapsedMs();
  Timer1.start();
}

void frmTerminal::StopConnectTimer() {
  Timer1.stop();
  SetPanel(kConnectTime, QString());
}

void frmTerminal::Timer1_Timer() {
  const int64_t elapsed = RoundedSeconds(context_.clock.ElapsedMs() - ConnectStart_);
  SetPanel(kConnectTime, QString::fromLatin1(ConnectTimeText(elapsed)));
}

void frmTerminal::Timer2_Timer() {
  SetPanel(kStatus, QStringLiteral("Status: "));
  Timer2.stop();
}

void frmTerminal::MSComm1_OnComm() { notifications_.Deliver(MSComm1->GetEventCode()); }

void frmTerminal::HandleNotification(int code) {
  Guard(context_.boxes, "MSComm1_OnComm(frmTerminal)", [&] {
    if (code == kDeviceFailedEvent) {
      PortWentAway();
      return;
    }
    const NotificationTexts texts = TextsForEvent(code);
    if (code == SerialPort::kReceive) {
      AppendReceivedText(MakeAssembly(), MSComm1->ReadInput());
      ShowUnparsed();
    }

    if (!texts.eventText.empty()) {
      SetPanel(kStatus, "Status: " + QString::fromLatin1(texts.eventText));
      Timer2.start();
    } else if (!texts.errorText.empty()) {
      SetPanel(kStatus, "Status: " + QString::fromLatin1(texts.errorText));
      context_.boxes.Beep();
      if (!context_.boxes.AskOkCancel(kErrorBoxTitle, texts.errorText)) MSComm1->SetOpen(false);
      Timer2.start();
    }
  });
  // After Cancel, or when the port closed itself, the lamps must not go on showing it open.
  ShowPortState();
}

// The port closed itself: the racer sees that at once (lamps, clock), the line cut in its middle
// is ended, and the window watches for the device to come back.
void frmTerminal::PortWentAway() {
  ShowPortState();
  EndPendingLine(MakeAssembly());
  ShowUnparsed();
  const std::string text = PortWentAwayText(MSComm1->GetPortNumber(), MSComm1->GetDevice());
  SetPanel(kStatus, QStringLiteral("Status: Port lost"));
  Timer2.stop();  // the panel says so until the port is back
  reconnect_.Watch();
  context_.boxes.Warning(text);
}

void frmTerminal::Reconnected() {
  ShowPortOpen();
  SetPanel(kStatus, QStringLiteral("Status: Reconnected"));
}

void frmTerminal::ShowUnparsed() {
  const int count = unparsed_.Count();
  if (count == unparsedShown_) return;
  unparsedShown_ = count;
  auto* panel = sbrStatus->findChild<QLabel*>(kUnparsed);
  QString tip = QStringLiteral("Raw capture log: %1\nDouble-click to read it in again.")
                    .arg(FromPath(context_.captureLogPath));
  if (count == 0) {
    panel->hide();
    txtTerm->setToolTip(tip);
    return;
  }
  const QString listing = QString::fromLatin1(UnparsedListing(unparsed_));
  const QString countText = QString::fromLatin1(UnparsedCountText(count));
  panel->setText(countText);
  panel->setToolTip(Qt::convertFromPlainText(listing, Qt::WhiteSpaceNoWrap));
  panel->show();
  tip += "\n\n" + countText + ":\n" + listing;
  // Received noise may look like markup: the tip is always shown as the plain text it is.
  txtTerm->setToolTip(Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap));
}

void frmTerminal::ShowProperties() {
  auto* dialog = new frmProperties(context_, *this, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

bool frmTerminal::txtTerm_KeyPress(const QKeyEvent& event) {
  if (!MSComm1->IsOpen()) return false;
  const std::string bytes = TypedBytes(event);
  if (bytes.empty()) return false;
  WarnOnFailure(context_.boxes, [&] {
    for (const char byte : bytes) MSComm1->SendText(byte);
  });
  if (context_.module1.EchoOn) return false;
  txtTerm->moveCursor(QTextCursor::End);
  return true;
}

void frmTerminal::txtTerm_DblClick() {
  if (context_.captureLog.CaptureLogOpen) return;
  context_.boxes.Show(ApplicationTitle(), "Reading in from Log File");
  if (MSComm1->IsOpen()) mnuOpen_Click();
  reconnect_.Stop();  // the replay reads the log, not the port
  unparsed_.Clear();  // a parse of its own: its first failure shows a box again
  unparsedShown_ = -1;
  LoadDatFile(MakeAssembly());
  ShowUnparsed();
}

bool frmTerminal::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtTerm && event->type() == QEvent::KeyPress)
    return txtTerm_KeyPress(static_cast<const QKeyEvent&>(*event));
  if (watched == txtTerm->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    txtTerm_DblClick();
    return true;
  }
  if ((watched == imgConnected || watched == imgNotConnected) &&
      event->type() == QEvent::MouseButtonRelease &&
      static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton) {
    mnuOpen_Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

Assembly frmTerminal::MakeAssembly() {
  return {*textBox_,         context_.module1, context_.captureLog,
          context_.runTable, context_.boxes,   &unparsed_};
}

void frmTerminal::SetPanel(const QString& key, const QString& text) {
  if (auto* panel = sbrStatus->findChild<QLabel*>(key)) panel->setText(text);
}

QString frmTerminal::PanelText(const QString& key) const {
  const auto* panel = sbrStatus->findChild<QLabel*>(key);
  return panel != nullptr ? panel->text() : QString();
}

bool frmTerminal::GreenLampInFront() const {
  return !Frame1->children().isEmpty() && Frame1->children().constLast() == imgConnected;
}

}  // namespace quillon
