// A batch run of the command line inside the test: the words parsed, the jobs run through the
// batch front end on a real file system with the fixed clock, standard output and standard
// error caught as text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kelvoran::test {

struct BatchResult {
  int status = 0;
  std::string out;  // the report lines
  std::string err;  // the notices
};

// Runs `kelvoran WORDS` in the current directory; the reference files are looked for there
// and in dataDir (none when empty). failAt: the file operation that fails (0: none). The report
// lines go to report where one is given (out then stays empty).
BatchResult runBatchCommand(const std::vector<std::string>& words, const std::string& dataDir = "",
                            long failAt = 0, std::FILE* report = nullptr);

// The words of a line split at blanks.
std::vector<std::string> splitWords(const std::string& line);

}  // namespace kelvoran::test
