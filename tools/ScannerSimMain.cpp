/*
 * Entry point of quillon-scanner-sim. It installs stop handlers, answers --help and --version,
 * parses the options, then hands them to RunScannerSim with the flag its handlers set.
 */
#include <csignal>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Version.h"
#include "tools/ScannerSim.h"

namespace {

constexpr const char* kDescription =
    "Plays a scanner printout over a pseudo-terminal (--pty: LINK becomes a link to its slave\n"
    "side) or a serial device (--device), paced as a serial line of --baud carries it\n"
    "(default 19200), --chunk bytes at a time (default 16); the line stays open --linger\n"
    "seconds after the last byte (default 1).\n";

// Written only by the signal handler and read by the waiting and sending loops, hence volatile
// sig_atomic_t.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C ends the wait or the sending cleanly, so the link is removed.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // --help and --version are looked for anywhere before parsing, so they answer even when the rest
  // of the command line would be refused.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << quillon::kScannerSimUsage << "\n" << kDescription;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "quillon-scanner-sim " << quillon::kVersionText << "\n";
      return 0;
    }
  }
  quillon::ScannerSimOptions options;
  try {
    options = quillon::ParseScannerSimArgs(args);
  } catch (const std::invalid_argument& wrong) {
    std::cerr << "quillon-scanner-sim: " << wrong.what() << " (see quillon-scanner-sim --help)\n";
    // Status 2 for a wrong command line; RunScannerSim returns only 0 or 1.
    return 2;
  }
  return quillon::RunScannerSim(options, std::cout, std::cerr, stopRequested);
}
