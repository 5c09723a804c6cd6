// The words of the command line after the program's name, in UTF-8: as main() has them on
// POSIX, from the system's UTF-16 command line on Windows (main()'s own are in the ANSI code
// page there, which cannot hold every name); and the names the FILE words stand for.
#pragma once

#include <string>
#include <vector>

namespace kelvoran {

std::vector<std::string> programArguments(int argc, char** argv);

// The FILE words with their patterns expanded. On Windows, where the command interpreter leaves
// `*` and `?` to the program, a word whose last part holds them stands for the files (not the
// folders) it matches, in the order of their names, the directory part kept as written; a
// pattern that matches nothing stays as it is, so that the job names it as a missing file. On
// POSIX the shell has expanded them already: the words come back as they are.
std::vector<std::string> expandFileArguments(const std::vector<std::string>& words);

}  // namespace kelvoran
