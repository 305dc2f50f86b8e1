#pragma once

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Failure.h"
#include "platform/SerialFailures.h"
#include "platform/SerialPort.h"

namespace quillon {

// A serial port for tests: it keeps its settings like a real one, receives scripted bytes and
// events (raising PortEvent), records what was sent and the order of the calls, and fails any
// operation on demand.
class FakeSerialPort : public SerialPort {
 public:
  enum class Op {
    SetPortNumber,
    SetSettingsText,
    SetHandshaking,
    Open,
    Close,
    ReadInput,
    SendText
  };

  // Ports whose device is not there: opening them fails as a missing device would.
  std::set<int16_t> missingPorts;
  // The device the port stands for.
  std::string device = "/dev/ttyUSB0";
  // Every byte SendText sent, in order.
  std::string sent;
  // The state-changing calls in order, e.g. "SetPortNumber(3)", "SetOpen(true)".
  std::vector<std::string> calls;

  // Makes op fail with failure: once, or every time.
  void Fail(Op op, const Failure& failure, bool once = false) {
    failures_.insert_or_assign(op, Planned{failure, once});
  }

  // Bytes arriving on the line: they wait until ReadInput, then PortEvent(2) is raised.
  void Receive(const std::string& bytes) {
    waiting_ += bytes;
    Raise(kReceive);
  }
  // Any other port event.
  void Raise(int code) {
    const int outer = code_;
    code_ = code;
    PortEvent();
    code_ = outer;
  }
  // The device goes away: the port closes itself and reports an error event.
  void Vanish(int code = kDeviceFailedEvent) {
    open_ = false;
    Raise(code);
  }
  const std::string& Waiting() const { return waiting_; }

  void SetPortNumber(int16_t number) override {
    Check(Op::SetPortNumber);
    if (open_)
      throw Failure(kSerialAlreadyOpen, "The port number cannot change while the port is open.");
    if (number < 1) throw Failure::InvalidArgument();
    number_ = number;
    calls.push_back("SetPortNumber(" + std::to_string(number) + ")");
  }
  int16_t GetPortNumber() const override { return number_; }

  void SetSettingsText(const std::string& settings) override {
    Check(Op::SetSettingsText);
    const std::optional<std::string> usable = Usable(settings);
    if (!usable) throw Failure(kSerialUnsupported, "The settings " + settings + " cannot be used.");
    settings_ = *usable;
    calls.push_back("SetSettingsText(" + settings + ")");
  }
  std::string GetSettingsText() const override { return settings_; }

  void SetHandshaking(int32_t code) override {
    Check(Op::SetHandshaking);
    if (code < 0 || code > 3) throw Failure(kSerialUnsupported, "No such flow control.");
    handshaking_ = code;
    calls.push_back("SetHandshaking(" + std::to_string(code) + ")");
  }
  int32_t GetHandshaking() const override { return handshaking_; }

  void SetOpen(bool open) override {
    Check(open ? Op::Open : Op::Close);
    if (open && open_) throw Failure(kSerialAlreadyOpen, "The port is already open.");
    if (open && missingPorts.count(number_) != 0)
      throw Failure(kSerialMissing, "The port Com" + std::to_string(number_) + " is missing.");
    open_ = open;
    if (!open) waiting_.clear();
    calls.push_back(open ? "SetOpen(true)" : "SetOpen(false)");
  }
  bool IsOpen() const override { return open_; }

  std::string ReadInput() override {
    Check(Op::ReadInput);
    std::string bytes;
    bytes.swap(waiting_);
    return bytes;
  }

  void SendText(char character) override {
    Check(Op::SendText);
    if (!open_) throw Failure(kSerialNotOpen, "The port is not open.");
    sent += character;
  }

  int GetEventCode() const override { return code_; }
  std::string GetDevice() const override { return device; }

 private:
  struct Planned {
    Failure failure;
    bool once;
  };

  void Check(Op op) {
    const auto planned = failures_.find(op);
    if (planned == failures_.end()) return;
    const Failure failure = planned->second.failure;
    if (planned->second.once) failures_.erase(planned);
    throw failure;
  }

  // What a real port accepts: digits, a parity letter, 4 to 8 data bits and 1, 1.5 or 2 stop
  // bits; read back with the parity letter in lower case.
  static std::optional<std::string> Usable(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
      if (c == ',')
        parts.emplace_back();
      else
        parts.back() += c;
    }
    if (parts.size() != 4 || parts[0].empty()) return std::nullopt;
    for (char c : parts[0])
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    if (parts[1].size() != 1) return std::nullopt;
    const char parity = static_cast<char>(std::tolower(static_cast<unsigned char>(parts[1][0])));
    if (std::string("eonms").find(parity) == std::string::npos) return std::nullopt;
    if (parts[2].size() != 1 || parts[2][0] < '4' || parts[2][0] > '8') return std::nullopt;
    if (parts[3] != "1" && parts[3] != "1.5" && parts[3] != "2") return std::nullopt;
    return parts[0] + "," + parity + "," + parts[2] + "," + parts[3];
  }

  int16_t number_ = 1;
  std::string settings_ = "9600,n,8,1";
  int32_t handshaking_ = 0;
  bool open_ = false;
  std::string waiting_;
  int code_ = 0;
  std::map<Op, Planned> failures_;
};

}  // namespace quillon
