#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SerialDevices.h"

class QComboBox;
class QFrame;
class QLabel;
class QRadioButton;

namespace quillon {

class PortConnection;
struct AppContext;

// The port settings dialog "CommPort Properties": port number, speed, framing, flow control and
// local echo of the capture window's port. OK applies them at once and stores them; Cancel
// changes nothing. A fresh dialog is made at each opening.
class frmProperties : public QDialog {
  Q_OBJECT

 public:
  frmProperties(AppContext& context, PortConnection& connection, QWidget* parent = nullptr);

  void Form_Load();
  void LoadPropertySettings();
  void optFlow_Click(int16_t index);
  void optEcho_Click(int16_t index);
  void cmdOK_Click();
  void cmdCancel_Click();

  int16_t ChosenHandshaking() const { return ChosenHandshaking_; }
  bool ChosenEcho() const { return ChosenEcho_; }

 private:
  void BuildControls();
  void ShowPortDevice();
  void PreselectDevice();
  std::string ChosenDevice() const;

  AppContext& context_;
  PortConnection& connection_;
  QFrame* fraSettings = nullptr;
  QComboBox* cboPort = nullptr;
  QLabel* lblPortDevice = nullptr;
  // The devices present when the dialog opened, and which of them the chosen port stood for.
  QComboBox* cboDevice = nullptr;
  std::vector<SerialDevice> devices_;
  int preselectedDevice_ = -1;
  QComboBox* cboSpeed = nullptr;
  QComboBox* cboDataBits = nullptr;
  QComboBox* cboParity = nullptr;
  QComboBox* cboStopBits = nullptr;
  std::array<QRadioButton*, 4> optFlow{};
  std::array<QRadioButton*, 2> optEcho{};
  int16_t ChosenHandshaking_ = 0;
  bool ChosenEcho_ = false;
};

}  // namespace quillon
