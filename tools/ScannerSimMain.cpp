#include <csignal>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScannerSim.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

}  // namespace

int main(int argc, char** argv) {
  // Ctrl-C ends the wait or the sending cleanly, so the link is removed.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  quillon::ScannerSimOptions options;
  try {
    options = quillon::ParseScannerSimArgs(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& wrong) {
    std::cerr << "quillon-scanner-sim: " << wrong.what() << "\n"
              << quillon::kScannerSimUsage << "\n";
    return 2;
  }
  return quillon::RunScannerSim(options, std::cout, std::cerr, stopRequested);
}
