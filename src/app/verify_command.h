// The verify command: each FILE checked for verse completeness against the standard tables or a
// user's table pair beside it, its report on one sink and the files and tables that cannot be
// used on the other. Parsing the command line and loading the standard tables come before.
#pragma once

#include <string>
#include <vector>

#include "check/verse_check.h"

namespace kelvoran {

struct ProgramState;

struct VerifyRequest {
  std::vector<std::string> files;  // as the user gave them
  std::string table;               // a user table pair's name; empty for the standard tables
};

// The exit status: 0 when no FILE has a finding, 1 when one has or could not be verified. The
// standard book table must be loaded in column 1, loadIndex one behind its last book.
int runVerify(ProgramState& s, const VerifyRequest& request, const ReportSink& report,
              const ReportSink& errors);

}  // namespace kelvoran
