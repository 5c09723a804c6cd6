// The command line's words on POSIX: main()'s own bytes, patterns expanded by the shell.
#include "platform/program_arguments.h"

namespace kelvoran {

std::vector<std::string> programArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::vector<std::string> expandFileArguments(const std::vector<std::string>& words) {
  return words;
}

}  // namespace kelvoran
