/*
 * Plays a recorded printout file over a serial line at the pace the wire would carry it. Arguments
 * are parsed into ScannerSimOptions, then RunScannerSim reads the whole file before taking one of
 * two paths. On the first path it makes a pseudo-terminal, links its slave side at the chosen path
 * and waits for a reader before sending. On the second it writes to an existing device, set raw
 * and to the chosen speed when it is a terminal. Sending follows one schedule in chunks, each
 * write polled so the shared stop flag and a hang-up are noticed within a poll step. Failures
 * travel as exceptions to RunScannerSim, which prints one line and returns 1, while Descriptor and
 * SlaveLink undo their resources on the way out.
 */
#include "tools/ScannerSim.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace quillon {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The longest any wait goes without looking at stop or the line again.
constexpr auto kPollStep = std::chrono::milliseconds(50);

long ParsePositive(const std::string& option, const std::string& text) {
  char* end = nullptr;
  errno = 0;
  // Base 10 only. "0x10" and "12x" stop short of the end and are refused, as are "0", negatives
  // and values beyond long, which set errno.
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value <= 0)
    throw std::invalid_argument(option + " needs a whole number above 0, not \"" + text + "\"");
  return value;
}

std::runtime_error SystemError(const std::string& what) {
  // Reads errno at once, so it must be built right after the failing call, before anything else
  // can change errno.
  return std::runtime_error(what + ": " + std::generic_category().message(errno));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A negative fd, as a failed open or posix_openpt returns, is not closed.
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The link to the slave side lives as long as the pair; it is removed again when it still
// points there.
class SlaveLink {
 public:
  SlaveLink(const std::string& link, const std::string& slave) : link_(link), slave_(slave) {
    std::error_code error;
    // symlink_status looks at the link itself, not its target, so a dangling old link still counts
    // as existing and is replaced.
    const fs::file_status status = fs::symlink_status(link_, error);
    if (fs::exists(status)) {
      // Only an old link is replaced; a file of the user's is never clobbered.
      if (!fs::is_symlink(status))
        throw std::runtime_error(link + " exists and is not a symbolic link");
      fs::remove(link_);
    }
    fs::create_symlink(slave_, link_);
  }
  ~SlaveLink() {
    std::error_code error;
    // Removed only while it still points at this slave, so a link replaced meanwhile is left
    // alone. Errors go to error, because a destructor must not throw.
    if (fs::read_symlink(link_, error) == slave_) fs::remove(link_, error);
  }
  SlaveLink(const SlaveLink&) = delete;
  SlaveLink& operator=(const SlaveLink&) = delete;

 private:
  fs::path link_;
  fs::path slave_;
};

void MakeRaw(int fd) {
  termios line{};
  if (::tcgetattr(fd, &line) != 0) throw SystemError("cannot read the line settings");
  ::cfmakeraw(&line);
  if (::tcsetattr(fd, TCSANOW, &line) != 0) throw SystemError("cannot set the line raw");
}

bool SlaveClosed(int master) {
  pollfd ready{master, POLLIN, 0};
  // A zero timeout makes this a check, not a wait.
  return ::poll(&ready, 1, 0) >= 0 && (ready.revents & POLLHUP) != 0;
}

// The master reports a hang-up while no one holds the slave side open, but only once the slave
// has been opened and closed: so open and close it once, then wait for the hang-up to clear.
bool WaitForReader(int master, const std::string& slave, const volatile std::sig_atomic_t& stop) {
  // O_NOCTTY keeps the slave from becoming this process's controlling terminal.
  const int probe = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
  if (probe < 0) throw SystemError("cannot open " + slave);
  ::close(probe);
  // Looks again every kPollStep until the program holds the slave open. stop makes it return
  // false, so nothing is sent.
  while (SlaveClosed(master)) {
    if (stop) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return true;
}

void SetSpeed(int fd, long baud) {
  // Only these rates are set on the line. Any other baud leaves the device's speed as it was,
  // while the pacing still uses options.baud.
  static const struct {
    long baud;
    speed_t code;
  } kSpeeds[] = {{110, B110},     {300, B300},     {600, B600},       {1200, B1200},
                 {2400, B2400},   {4800, B4800},   {9600, B9600},     {19200, B19200},
                 {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400}};
  for (const auto& speed : kSpeeds) {
    if (speed.baud != baud) continue;
    termios line{};
    if (::tcgetattr(fd, &line) == 0 && ::cfsetspeed(&line, speed.code) == 0)
      ::tcsetattr(fd, TCSANOW, &line);
    return;
  }
}

// Writes all of bytes, giving up when the reader has gone away.
void WriteAll(int fd, const char* bytes, std::size_t size, bool watchHangUp,
              const volatile std::sig_atomic_t& stop) {
  while (size > 0 && !stop) {
    pollfd ready{fd, POLLOUT, 0};
    // A poll interrupted by a signal is not an error: revents stays 0 and the loop comes round to
    // check stop.
    if (::poll(&ready, 1, static_cast<int>(kPollStep.count())) < 0 && errno != EINTR)
      throw SystemError("cannot wait for the line");
    // Only on the pseudo-terminal, where the master sees POLLHUP once the program closes its slave
    // side.
    if (watchHangUp && (ready.revents & POLLHUP) != 0)
      throw std::runtime_error("the program closed the line before the printout was sent");
    if ((ready.revents & POLLOUT) == 0) continue;
    // write may take fewer bytes than asked; the rest goes on the next round.
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      throw SystemError("cannot write to the line");
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

void SendPaced(int fd, const std::string& bytes, const ScannerSimOptions& options, bool watchHangUp,
               const volatile std::sig_atomic_t& stop) {
  // On a schedule from the start, so pauses do not add up.
  const auto start = Clock::now();
  // Time on the wire for count bytes at 10 bits each. 16 bytes at 19200 baud take 160/19200 s,
  // about 8.3 ms.
  const auto wireTime = [&](std::size_t count) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        10.0 * static_cast<double>(count) / static_cast<double>(options.baud)));
  };
  // Each chunk starts at its own point on the schedule, at bytes from the start, so a late write
  // does not push back the chunks after it. With chunks of 16 at 19200 baud they start about 8.3
  // ms apart.
  for (std::size_t at = 0; at < bytes.size() && !stop; at += options.chunk) {
    std::this_thread::sleep_until(start + wireTime(at));
    WriteAll(fd, bytes.data() + at, std::min(options.chunk, bytes.size() - at), watchHangUp, stop);
  }
  // Waits until the last byte would have left the wire, so Linger counts from there.
  std::this_thread::sleep_until(start + wireTime(bytes.size()));
}

void Linger(double seconds, const volatile std::sig_atomic_t& stop) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(seconds));
  while (Clock::now() < until && !stop) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

std::string ReadPrintout(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Reads the file whole as bytes, with no newline conversion.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RunOnPseudoTerminal(const ScannerSimOptions& options, const std::string& printout,
                         std::ostream& out, const volatile std::sig_atomic_t& stop) {
  const Descriptor master(::posix_openpt(O_RDWR | O_NOCTTY));
  // If posix_openpt fails, || stops at the first test, so grantpt never sees -1.
  if (master.Get() < 0 || ::grantpt(master.Get()) != 0 || ::unlockpt(master.Get()) != 0)
    throw SystemError("cannot make a pseudo-terminal");
  // Copied into a string right away, since ptsname may return a static buffer that a later call
  // overwrites.
  const char* name = ::ptsname(master.Get());
  if (name == nullptr) throw SystemError("cannot name the pseudo-terminal");
  const std::string slave = name;
  // Set through the master, the slave side keeps it: no echo, no line editing, all bytes.
  MakeRaw(master.Get());
  // The link exists before its path is printed. It is removed when link leaves scope, on return or
  // on a throw.
  const SlaveLink link(options.ptyLink, slave);
  out << options.ptyLink << " -> " << slave << std::endl;
  out << "waiting for the program to open " << options.ptyLink << std::endl;
  // Stopped while waiting: returns without sending, and the status is still 0.
  if (!WaitForReader(master.Get(), slave, stop)) return;
  out << "sending " << printout.size() << " bytes at " << options.baud << " baud" << std::endl;
  SendPaced(master.Get(), printout, options, true, stop);
  Linger(options.lingerSeconds, stop);
  out << "sent" << std::endl;
}

void RunOnDevice(const ScannerSimOptions& options, const std::string& printout, std::ostream& out,
                 const volatile std::sig_atomic_t& stop) {
  const Descriptor device(::open(options.device.c_str(), O_WRONLY | O_NOCTTY));
  if (device.Get() < 0) throw SystemError("cannot open " + options.device);
  // A plain file or pipe is written with no line settings.
  if (::isatty(device.Get())) {
    MakeRaw(device.Get());
    SetSpeed(device.Get(), options.baud);
  }
  out << "sending " << printout.size() << " bytes at " << options.baud << " baud to "
      << options.device << std::endl;
  SendPaced(device.Get(), printout, options, false, stop);
  // tcdrain waits until the driver has sent everything, so the linger begins after the last byte.
  if (::isatty(device.Get())) ::tcdrain(device.Get());
  Linger(options.lingerSeconds, stop);
  out << "sent" << std::endl;
}

}  // namespace

ScannerSimOptions ParseScannerSimArgs(const std::vector<std::string>& args) {
  ScannerSimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takesValue = arg == "--baud" || arg == "--chunk" || arg == "--linger" ||
                            arg == "--pty" || arg == "--device";
    // A value-taking option as the last argument is refused before args[++i] could read past the
    // end.
    if (takesValue && i + 1 == args.size()) throw std::invalid_argument(arg + " needs a value");
    if (arg == "--baud") {
      options.baud = ParsePositive(arg, args[++i]);
    } else if (arg == "--chunk") {
      options.chunk = static_cast<std::size_t>(ParsePositive(arg, args[++i]));
    } else if (arg == "--linger") {
      const std::string& text = args[++i];
      char* end = nullptr;
      options.lingerSeconds = std::strtod(text.c_str(), &end);
      // !(x >= 0) also refuses NaN, which fails every comparison. "1.5" is accepted; "-1" and "1s"
      // are not.
      if (text.empty() || *end != '\0' || !(options.lingerSeconds >= 0.0))
        throw std::invalid_argument("--linger needs seconds, not \"" + text + "\"");
    } else if (arg == "--pty") {
      options.ptyLink = args[++i];
    } else if (arg == "--device") {
      options.device = args[++i];
    } else if (arg.starts_with("-") && arg != "-") {
      throw std::invalid_argument("unknown option " + arg);
    } else if (!options.printout.empty()) {
      throw std::invalid_argument("unexpected \"" + arg + "\"");
    } else {
      options.printout = arg;
    }
  }
  // Equal emptiness means both or neither were given; exactly one must be.
  if (options.ptyLink.empty() == options.device.empty())
    throw std::invalid_argument("give either --pty LINK or --device PATH");
  if (options.printout.empty()) throw std::invalid_argument("no PRINTOUT given");
  return options;
}

int RunScannerSim(const ScannerSimOptions& options, std::ostream& out, std::ostream& err,
                  const volatile std::sig_atomic_t& stop) {
  try {
    const std::string printout = ReadPrintout(options.printout);
    if (!options.ptyLink.empty())
      RunOnPseudoTerminal(options, printout, out, stop);
    else
      RunOnDevice(options, printout, out, stop);
    return 0;
  } catch (const std::exception& failure) {
    err << "quillon-scanner-sim: " << failure.what() << std::endl;
    return 1;
  }
}

}  // namespace quillon
