// The verify command: each FILE checked for verse completeness against the standard tables or a
// user's table pair beside it, the report on standard output, and why a FILE could not be
// verified on standard error. Parsing the command line and start-up come before.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "check/verse_check.h"
#include "check/versification.h"

namespace kelvoran {

struct ProgramState;
struct CommandLine;
class BatchConsole;
class TextFile;

class VerseVerifier {
 public:
  // table: a user pair's name, looked up beside each FILE; empty for the standard tables, read
  // here once (start-up has loaded the book table into column 1).
  VerseVerifier(ProgramState& s, std::string table);

  // False when FILE has a finding or could not be verified. The report's lines go to report;
  // why the FILE could not be verified, one line without the FILE's name and with names as they
  // are (the sink escapes them), to problem.
  bool verifyFile(const std::string& file, const ReportSink& report, const ReportSink& problem);
  // The same with the counts, nothing when FILE could not be verified; the report's lines name
  // the file as shown (the FILE itself when empty).
  std::optional<VerseCheckCounts> countFindings(const std::string& file, const ReportSink& report,
                                                const ReportSink& problem,
                                                const std::string& shown = {});

 private:
  ProgramState& s_;
  std::string table_;
  Versification standard_;
  TableOutcome standardOutcome_ = TableOutcome::kLoaded;
};

// Why a table pair cannot be used, as the user-table dialog says it ("bible" for the standard
// pair when table is empty); a faulty record's notice the loader has already given.
std::string tableNotice(const ProgramState& s, TableOutcome outcome, const std::string& table);

// Binds exp to FILE and opens it; false, after one line to problem, when it cannot be opened or
// is UTF-16 text (named as shown). A failed read throws FatalIoError.
bool openForVerify(TextFile& exp, const std::string& file, const std::string& shown,
                   const ReportSink& problem);

// The FILEs of the command line one after the other; the exit status (0 when no FILE has a
// finding, 1 when one has or could not be verified).
int runVerifyCommand(ProgramState& s, BatchConsole& console, const CommandLine& line,
                     std::FILE* out);

}  // namespace kelvoran
