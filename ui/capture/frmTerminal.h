#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "capture/NotificationQueue.h"
#include "capture/PortConnection.h"
#include "capture/UnparsedLines.h"
#include "ui/capture/PortReconnect.h"

class QKeyEvent;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;

namespace quillon {

class QtTextBox;
class SerialPort;
struct AppContext;
struct Assembly;

// The capture window "Capture Log from Scanner": opens the scanner's port, shows and parses
// what arrives, reports port events, sends typed keys and opens the port settings dialog.
// It lays out its controls and forwards events; the parsing lives in the received text assembly.
class frmTerminal : public QWidget, public PortConnection {
  Q_OBJECT

 public:
  explicit frmTerminal(AppContext& context, QWidget* parent = nullptr);
  ~frmTerminal() override;

  // The handlers, public so the main window and the tests can drive them.
  void Form_Load();
  void Form_Resize();
  void Form_Unload();
  void mnuOpen_Click();
  void StartConnectTimer();
  void StopConnectTimer();
  void Timer1_Timer();
  void Timer2_Timer();
  void MSComm1_OnComm();
  void ShowProperties();
  void txtTerm_DblClick();
  // Each tick of the watch for a lost port's device to come back.
  void Reconnect_Timer() { reconnect_.Try(); }
  // Returns true when the key is cancelled (sent to the port and not shown).
  bool txtTerm_KeyPress(const QKeyEvent& event);

  // PortConnection, for the settings dialog.
  SerialPort& Port() override { return *MSComm1; }
  void TogglePortForDialog() override;
  void ShowPortState() override;

  // What the window shows, for the tests.
  QString PanelText(const QString& key) const;
  bool GreenLampInFront() const;
  QPlainTextEdit& TextBoxWidget() const { return *txtTerm; }
  QtTextBox& TextBox() const { return *textBox_; }
  bool ConnectClockRunning() const { return Timer1.isActive(); }
  bool StatusResetPending() const { return Timer2.isActive(); }
  bool WatchingForReconnect() const { return reconnect_.Watching(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void PlaceBars();
  void RunToggle(bool failureToCaller);
  void ShowPortOpen();
  void ShowPortClosed();
  void HandleNotification(int code);
  void PortWentAway();
  void Reconnected();
  void ShowUnparsed();
  void ColourTextBox();
  void SetPanel(const QString& key, const QString& text);
  Assembly MakeAssembly();

  AppContext& context_;
  std::unique_ptr<SerialPort> MSComm1;
  QMenuBar* menuBar_ = nullptr;
  QToolBar* tbrToolBar = nullptr;
  QWidget* Frame1 = nullptr;
  QLabel* imgConnected = nullptr;
  QLabel* imgNotConnected = nullptr;
  QPlainTextEdit* txtTerm = nullptr;
  std::unique_ptr<QtTextBox> textBox_;
  QStatusBar* sbrStatus = nullptr;
  QTimer Timer1;
  QTimer Timer2;
  int64_t ConnectStart_ = 0;  // Clock::ElapsedMs at the opening
  bool shownOpen_ = false;    // which lamp is in front
  NotificationQueue notifications_{[this](int code) { HandleNotification(code); }};
  UnparsedLines unparsed_;
  int unparsedShown_ = -1;  // the count the status bar shows; -1 before the first
  PortReconnect reconnect_{*MSComm1, [this] { Reconnected(); }};
};

}  // namespace quillon
