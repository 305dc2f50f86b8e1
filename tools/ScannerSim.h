#pragma once

#include <csignal>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace quillon {

// quillon-scanner-sim [--baud N] [--chunk N] [--linger SECONDS] (--pty LINK | --device PATH)
//                     PRINTOUT
struct ScannerSimOptions {
  long baud = 19200;           // 10 bits a character on the wire
  std::size_t chunk = 16;      // bytes written at a time
  double lingerSeconds = 1.0;  // the line stays up this long after the last byte
  std::string ptyLink;         // make a pseudo-terminal and link its slave side here
  std::string device;          // or write to this existing device
  std::string printout;
};

// Throws std::invalid_argument with a message for the user.
ScannerSimOptions ParseScannerSimArgs(const std::vector<std::string>& args);

inline constexpr const char* kScannerSimUsage =
    "usage: quillon-scanner-sim [--baud N] [--chunk N] [--linger SECONDS] "
    "(--pty LINK | --device PATH) PRINTOUT";

// Sends the printout's bytes paced as the serial line would carry them. With a pseudo-terminal
// it waits until the program opens the slave side first. Returns the exit status (0 sent,
// 1 failed, with a message on err); stops early when stop becomes non-zero.
int RunScannerSim(const ScannerSimOptions& options, std::ostream& out, std::ostream& err,
                  const volatile std::sig_atomic_t& stop);

}  // namespace quillon
