/*
 * Passes the arguments after the program name to RunLogbook and returns its exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/Logbook.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillon::RunLogbook(args, std::cout, std::cerr);
}
