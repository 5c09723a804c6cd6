// The words of the command line after the program's name, in UTF-8: as main() has them on
// POSIX, from the system's UTF-16 command line on Windows (main()'s own are in the ANSI code
// page there, which cannot hold every name).
#pragma once

#include <string>
#include <vector>

namespace kelvoran {

std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace kelvoran
