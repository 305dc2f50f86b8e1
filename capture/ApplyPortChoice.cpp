/*
 * Applies the settings dialog's choice to the port step by step. NotedFailures catches each step's
 * Failure, so later steps still run until a check shows the latest failure in the warning box. A
 * failed port number change puts the old number back and refreshes the lamps before returning
 * false. The settings are stored only when every step got through.
 */
#include "capture/ApplyPortChoice.h"

#include <optional>

#include "capture/PortConnection.h"
#include "capture/StoredPortSettings.h"
#include "core/Failure.h"
#include "core/Module1.h"
#include "platform/MessageBoxes.h"
#include "platform/SerialPort.h"

namespace quillon {
namespace {

// The failures noted since OK began; the warning box shows the latest one.
class NotedFailures {
 public:
  // Runs one step and keeps only the most recent Failure it throws; other exceptions pass through
  // to the caller.
  template <typename Step>
  void Run(Step&& step) {
    try {
      step();
    } catch (const Failure& failure) {
      latest_ = failure;
    }
  }
  bool Any() const { return latest_.has_value(); }
  void Warn(MessageBoxes& boxes) const { boxes.Warning(latest_->Description()); }

 private:
  std::optional<Failure> latest_;
};

}  // namespace

bool ApplyPortChoice(const PortChoice& choice, PortConnection& connection, Module1& module1,
                     SettingsStore& store, MessageBoxes& boxes) {
  SerialPort& port = connection.Port();
  NotedFailures noted;

  module1.EchoOn = choice.echo;

  const int16_t oldNumber = port.GetPortNumber();
  if (choice.portNumber != oldNumber) {
    bool wasOpen = false;
    noted.Run([&] {
      if (port.IsOpen()) {
        wasOpen = true;
        port.SetOpen(false);
      }
    });
    noted.Run([&] { port.SetPortNumber(choice.portNumber); });
    // Reopens only when both closing and renumbering went through, so a failed renumber leaves the
    // port closed.
    if (!noted.Any() && wasOpen) noted.Run([&] { port.SetOpen(true); });
    if (noted.Any()) {
      noted.Warn(boxes);
      noted.Run([&] { port.SetPortNumber(oldNumber); });
      // The port may now be closed: the lamps must not go on showing it open.
      connection.ShowPortState();
      return false;
    }
  }

  noted.Run([&] { port.SetSettingsText(choice.settingsText); });

  if (port.IsOpen()) {
    // Toggling twice closes and reopens the open port under the new settings text; the second
    // toggle runs even when the first failed.
    noted.Run([&] { connection.TogglePortForDialog(); });
    noted.Run([&] { connection.TogglePortForDialog(); });
  }
  if (noted.Any()) {
    noted.Warn(boxes);
    return false;
  }

  noted.Run([&] { port.SetHandshaking(choice.handshaking); });
  if (noted.Any()) {
    noted.Warn(boxes);
    return false;
  }

  StorePortSettings(store, port, module1.EchoOn);
  return true;
}

}  // namespace quillon
