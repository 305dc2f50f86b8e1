/*
 * The port properties dialog. BuildControls lays out lists, option groups and buttons at fixed
 * twip positions, then Form_Load centres the dialog and fills the controls from the current port
 * through LoadPropertySettings. The device list holds the serial devices present when the dialog
 * loads, kept in devices_ by index. Choosing a port preselects the device stored for it, and the
 * label below shows that device and whether it is present. OK builds a PortChoice, stores a newly
 * picked device before ApplyPortChoice, and restores the old one if that fails.
 */
#include "ui/capture/frmProperties.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include <QAbstractItemView>
#include <QSignalBlocker>

#include "app/AppContext.h"
#include "capture/ApplyPortChoice.h"
#include "capture/PortConnection.h"
#include "capture/PropertySettings.h"
#include "core/AppTitle.h"
#include "core/Module1.h"
#include "platform/PortDevices.h"
#include "platform/SerialPort.h"
#include "platform/qt/QtText.h"
#include "platform/settings/PortsSection.h"
#include "ui/common/Twips.h"

namespace quillon {
namespace {

QLabel* MakeLabel(QWidget& parent, const char* text, int left, int top) {
  auto* label = new QLabel(QString::fromLatin1(text), &parent);
  label->move(Twips(left), Twips(top));
  // Only the position is given, so the label is sized to fit its text.
  label->adjustSize();
  return label;
}

// A drop-down list that allows selection only and keeps the order of its entries.
QComboBox* MakeList(QWidget& parent, const char* name, int left, int top, int width) {
  auto* list = new QComboBox(&parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(false);
  // Width comes from twips, but height from the list's own size hint.
  list->setGeometry(Twips(left), Twips(top), Twips(width), list->sizeHint().height());
  return list;
}

QGroupBox* MakeFrame(QWidget& parent, const char* caption, int left, int top, int width,
                     int height) {
  auto* frame = new QGroupBox(QString::fromLatin1(caption), &parent);
  frame->setGeometry(TwipsRect(left, top, width, height));
  return frame;
}

QRadioButton* MakeOption(QWidget& parent, const QString& name, const char* caption, QRect place) {
  auto* option = new QRadioButton(QString::fromLatin1(caption), &parent);
  option->setObjectName(name);
  option->setGeometry(place);
  return option;
}

template <size_t N>
void Fill(QComboBox& list, const std::array<const char*, N>& entries) {
  // Cleared first so that loading again does not duplicate the entries.
  list.clear();
  for (const char* entry : entries) list.addItem(QString::fromLatin1(entry));
}

int IndexOf(const QComboBox& list, const std::string& text) {
  // Returns -1 when the text is absent, which setCurrentIndex takes as no selection.
  return list.findText(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The row under the port that tells which device it stands for; everything below moves down.
constexpr int kDeviceRow = 360;

// Converted back to bytes as Latin-1, matching how the entries were added.
std::string Chosen(const QComboBox& list) { return list.currentText().toLatin1().toStdString(); }

}  // namespace

frmProperties::frmProperties(AppContext& context, PortConnection& connection, QWidget* parent)
    : QDialog(parent), context_(context), connection_(connection) {
  setObjectName(QStringLiteral("frmProperties"));
  setWindowTitle(QStringLiteral("CommPort Properties"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The base height grows by kDeviceRow to make room for the device row.
  setFixedSize(Twips(6015), Twips(4260 + kDeviceRow));
  BuildControls();
  Form_Load();
}

void frmProperties::BuildControls() {
  auto* tabSettings = new QTabWidget(this);
  tabSettings->setObjectName(QStringLiteral("tabSettings"));
  tabSettings->setGeometry(TwipsRect(90, 105, 5820, 4065 + kDeviceRow));
  auto* page = new QWidget;
  tabSettings->addTab(page, QStringLiteral("Properties"));

  fraSettings = new QFrame(page);
  fraSettings->setObjectName(QStringLiteral("fraSettings"));
  fraSettings->setFrameStyle(QFrame::NoFrame);
  fraSettings->resize(Twips(5445), Twips(3495 + kDeviceRow));
  QWidget& frame = *fraSettings;

  auto* portLabel = MakeLabel(frame, "Port:", 330, 180);
  portLabel->resize(Twips(495), Twips(315));
  cboPort = MakeList(frame, "cboPort", 900, 150, 1425);
  // The serial devices present now, so that a racer need not know which ttyUSB number the
  // adapter got this time; the choice is stored as the chosen port's device.
  cboDevice = MakeList(frame, "cboDevice", 2400, 150, 3015);
  // The list follows its entries' minimum length, and the long entries in its drop-down lose their
  // middle rather than their end.
  cboDevice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cboDevice->view()->setTextElideMode(Qt::ElideMiddle);
  // Which device the chosen port stands for, and whether it is there now.
  lblPortDevice = new QLabel(&frame);
  lblPortDevice->setObjectName(QStringLiteral("lblPortDevice"));
  lblPortDevice->setGeometry(TwipsRect(900, 540, 4515, 315));
  // A port change first moves the device list to the port's stored device, then refreshes the
  // label once, because PreselectDevice blocks the device list's own signal.
  connect(cboPort, &QComboBox::currentIndexChanged, this, [this] {
    PreselectDevice();
    ShowPortDevice();
  });
  connect(cboDevice, &QComboBox::currentIndexChanged, this, [this] { ShowPortDevice(); });

  QGroupBox* speed = MakeFrame(frame, "Maximum Speed", 180, 630 + kDeviceRow, 2340, 870);
  cboSpeed = MakeList(*speed, "cboSpeed", 375, 330, 1695);

  QGroupBox* preferences =
      MakeFrame(frame, "Connection Preferences", 180, 1635 + kDeviceRow, 2325, 1770);
  MakeLabel(*preferences, "Data Bits:", 180, 375);
  cboDataBits = MakeList(*preferences, "cboDataBits", 1050, 330, 1140);
  MakeLabel(*preferences, "Parity:", 180, 855);
  cboParity = MakeList(*preferences, "cboParity", 1050, 810, 1140);
  MakeLabel(*preferences, "Stop Bits:", 180, 1320);
  cboStopBits = MakeList(*preferences, "cboStopBits", 1050, 1260, 1140);

  QGroupBox* echo = MakeFrame(frame, "&Echo", 2595, 630 + kDeviceRow, 1590, 870);
  // Option 0 means echo off and option 1 echo on, as optEcho_Click reads them.
  optEcho[0] = MakeOption(*echo, "optEcho0", kEchoCaptions[0], TwipsRect(135, 360, 615, 315));
  optEcho[1] = MakeOption(*echo, "optEcho1", kEchoCaptions[1], TwipsRect(795, 420, 555, 195));

  QGroupBox* flow = MakeFrame(frame, "&Flow Control", 2595, 1635 + kDeviceRow, 1620, 1770);
  constexpr std::array<int, 4> kTops = {345, 645, 945, 1245};
  constexpr std::array<int, 4> kWidths = {855, 1095, 735, 1155};
  // A flow option's index is the handshaking value it stands for, as LoadPropertySettings and
  // optFlow_Click use it.
  for (size_t i = 0; i < optFlow.size(); ++i)
    optFlow[i] = MakeOption(*flow, QStringLiteral("optFlow%1").arg(i), kFlowCaptions[i],
                            TwipsRect(180, kTops[i], kWidths[i], 255));

  // Only the button that turns on reports, so one click makes one call rather than a second one
  // for the button turned off.
  for (size_t i = 0; i < optFlow.size(); ++i)
    connect(optFlow[i], &QRadioButton::toggled, this, [this, i](bool checked) {
      if (checked) optFlow_Click(static_cast<int16_t>(i));
    });
  for (size_t i = 0; i < optEcho.size(); ++i)
    connect(optEcho[i], &QRadioButton::toggled, this, [this, i](bool checked) {
      if (checked) optEcho_Click(static_cast<int16_t>(i));
    });

  auto* ok = new QPushButton(QStringLiteral("OK"), &frame);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(TwipsRect(4335, 705 + kDeviceRow, 1080, 300));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &frame);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setGeometry(TwipsRect(4335, 1065 + kDeviceRow, 1080, 300));
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmProperties::Form_Load() {
  // Centres the dialog in the screen's available area; with an area 1920 wide and a dialog 420
  // wide, x is 750. A dialog with no screen keeps its position.
  if (const QScreen* display = screen()) {
    const QRect area = display->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  // Puts the settings frame at the page's origin, above the page's other children.
  fraSettings->move(0, 0);
  fraSettings->raise();
  LoadPropertySettings();
}

void frmProperties::LoadPropertySettings() {
  cboPort->clear();
  devices_ =
      context_.serialDevices ? context_.serialDevices->Present() : std::vector<SerialDevice>{};
  cboDevice->clear();
  for (const SerialDevice& device : devices_) {
    cboDevice->addItem(QString::fromStdString(SerialDeviceEntry(device)));
    // The tooltip carries the full device path, which the entry may elide.
    cboDevice->setItemData(cboDevice->count() - 1, FromPath(device.path), Qt::ToolTipRole);
  }
  cboDevice->setEnabled(!devices_.empty());
  cboDevice->setPlaceholderText(devices_.empty() ? QStringLiteral("No serial devices present")
                                                 : QStringLiteral("Serial devices present now"));
  // Port entries go in order, so index i stands for port number i+1.
  for (int i = 0; i < kPortEntryCount; ++i) cboPort->addItem(QString::fromLatin1(PortEntry(i)));
  Fill(*cboSpeed, kSpeedEntries);
  Fill(*cboDataBits, kDataBitsEntries);
  Fill(*cboParity, kParityEntries);
  Fill(*cboStopBits, kStopBitsEntries);

  const SerialPort& port = connection_.Port();
  // Parity is selected by index, the other three lists by matching their text.
  const SettingsPreselection chosen = PreselectSettings(port.GetSettingsText());
  cboSpeed->setCurrentIndex(IndexOf(*cboSpeed, chosen.speed));
  cboParity->setCurrentIndex(chosen.parityIndex);
  cboDataBits->setCurrentIndex(IndexOf(*cboDataBits, chosen.dataBits));
  cboStopBits->setCurrentIndex(IndexOf(*cboStopBits, chosen.stopBits));

  const int portIndex = port.GetPortNumber() - 1;
  // A port number outside the list leaves no port selected, and ShowPortDevice then clears the
  // label.
  cboPort->setCurrentIndex(portIndex >= 0 && portIndex < kPortEntryCount ? portIndex : -1);
  PreselectDevice();
  ShowPortDevice();

  const int32_t handshaking = port.GetHandshaking();
  if (handshaking >= 0 && handshaking < static_cast<int32_t>(optFlow.size()))
    optFlow[static_cast<size_t>(handshaking)]->setChecked(true);
  // Likewise sets ChosenEcho_ through the toggled handler.
  optEcho[context_.module1.EchoOn ? 1 : 0]->setChecked(true);
}

void frmProperties::optFlow_Click(int16_t index) { ChosenHandshaking_ = index; }

void frmProperties::optEcho_Click(int16_t index) { ChosenEcho_ = index == 1; }

void frmProperties::cmdOK_Click() {
  PortChoice choice;
  // With no port selected, currentIndex is -1, so portNumber is 0.
  choice.portNumber = static_cast<int16_t>(cboPort->currentIndex() + 1);
  choice.settingsText = BuildSettingsText(Chosen(*cboSpeed), Chosen(*cboParity),
                                          Chosen(*cboDataBits), Chosen(*cboStopBits));
  choice.handshaking = ChosenHandshaking_;
  choice.echo = ChosenEcho_;
  // Stored first so that the port, reopened below, uses the device; put back if OK fails.
  const std::string device = ChosenDevice();
  std::string stored;
  if (!device.empty() && choice.portNumber >= kFirstPortNumber) {
    stored = PortsSection(context_.settings).Device(choice.portNumber);
    SetPortDevice(context_.settings, choice.portNumber, device);
  }
  // On success the dialog closes; otherwise it stays open with the user's choices.
  if (ApplyPortChoice(choice, connection_, context_.module1, context_.settings, context_.boxes)) {
    accept();
    return;
  }
  // Puts back the device read before the change, so a failed OK leaves the stored device as it
  // was.
  if (!device.empty() && choice.portNumber >= kFirstPortNumber)
    SetPortDevice(context_.settings, choice.portNumber, stored);
  // Refreshes the label to show the restored device and whether it is present.
  ShowPortDevice();
}

void frmProperties::cmdCancel_Click() { reject(); }

void frmProperties::ShowPortDevice() {
  const int index = cboPort->currentIndex();
  // No port selected: the label shows nothing.
  if (index < 0) {
    lblPortDevice->clear();
    return;
  }
  const auto number = static_cast<int16_t>(index + 1);
  const std::string chosen = ChosenDevice();
  // Shows the newly picked device if there is one, else the device stored for this port number.
  const std::string device = chosen.empty() ? PortDevice(context_.settings, number) : chosen;
  const QString path = FromPath(device);
  const QString state =
      IsPortDevicePresent(device) ? QStringLiteral(" (present)") : QStringLiteral(" (not present)");
  // Long device paths (/dev/serial/by-id/...) lose their middle so the state stays readable.
  const QFontMetrics metrics(lblPortDevice->font());
  // The state text's width is reserved, so only the path is ever elided: a 300-pixel label with a
  // 90-pixel state leaves 210 for the path.
  const int room = lblPortDevice->width() - metrics.horizontalAdvance(state);
  lblPortDevice->setText(metrics.elidedText(path, Qt::ElideMiddle, room) + state);
  lblPortDevice->setToolTip(path + state);
}

void frmProperties::PreselectDevice() {
  // Stays -1 when no present device matches the stored one, leaving the list without a selection.
  preselectedDevice_ = -1;
  if (const int index = cboPort->currentIndex(); index >= 0) {
    const std::string device = PortDevice(context_.settings, static_cast<int16_t>(index + 1));
    for (size_t i = 0; i < devices_.size(); ++i)
      if (IsSameDevice(devices_[i], device)) {
        preselectedDevice_ = static_cast<int>(i);
        break;
      }
  }
  // Blocks the device list's signal so the change made here does not call ShowPortDevice; the
  // callers call it themselves.
  const QSignalBlocker quiet(cboDevice);
  cboDevice->setCurrentIndex(preselectedDevice_);
}

// The device picked in the list, or empty while the pick is still the one the port stood for
// (so that OK does not swap a stored /dev/ttyUSB0 for its link unasked).
std::string frmProperties::ChosenDevice() const {
  const int index = cboDevice->currentIndex();
  // An index past the end of devices_ also counts as no pick.
  if (index < 0 || index == preselectedDevice_ || index >= static_cast<int>(devices_.size()))
    return {};
  return devices_[static_cast<size_t>(index)].path;
}

}  // namespace quillon
