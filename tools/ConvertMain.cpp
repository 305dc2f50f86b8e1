#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/Convert.h"
#include "tools/StreamReporter.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file-size limit then makes the write fail (and the save report it) instead of killing us.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const std::vector<std::string> args(argv + 1, argv + argc);
  quillon::StreamReporter reporter(std::cerr);
  return quillon::RunConvert(args, reporter, std::cout, std::cerr);
}
