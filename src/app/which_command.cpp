// The tables of --which: the standard pair as start-up loaded it and each shipped versification
// from its folder, so that a user's pair beside a FILE plays no part. A FILE's findings against
// a table are not reported, only counted.
#include "app/which_command.h"

#include <deque>
#include <string>
#include <vector>

#include "app/batch_console.h"
#include "app/command_line.h"
#include "app/verify_command.h"
#include "check/table_fit.h"
#include "check/verse_check.h"
#include "check/versification.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/reference_files.h"
#include "platform/io_error.h"
#include "platform/output_text.h"
#include "platform/path_names.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

struct NamedTable {
  std::string name;
  Versification table;
};

// The standard tables first, then the shipped versifications; false, after a line on why, when
// one of them cannot be used.
bool readAllTables(ProgramState& s, BatchConsole& console, std::deque<NamedTable>& tables) {
  NamedTable& standard = tables.emplace_back();
  standard.name = texts::kStandardTablesName;
  TableOutcome outcome = readStandardVersification(s, s.loadIndex - 1, standard.table);
  if (outcome != TableOutcome::kLoaded) {
    console.writeLine(tableNotice(s, outcome, ""));
    return false;
  }
  const std::string folder = versificationsDirectory(s.references);
  if (folder.empty()) {
    console.writeLine(texts::kNoVersificationsFolder);
    return false;
  }
  for (const std::string_view name : kShippedVersifications) {
    NamedTable& shipped = tables.emplace_back();
    shipped.name = name;
    outcome = readUserVersification(s, withSeparator(folder), name, shipped.table);
    if (outcome != TableOutcome::kLoaded) {
      console.writeLine(tableNotice(s, outcome, shipped.name) +
                        std::string(texts::kVersificationsLookedFor) + escapeForOutput(folder) +
                        ".");
      return false;
    }
  }
  return true;
}

// The FILE's line on standard output; false, after a line on standard error, when it could not
// be read.
bool reportBestFit(ProgramState& s, const std::string& file, const std::deque<NamedTable>& tables,
                   std::FILE* out, const ReportSink& problem) {
  const ReportSink quiet;  // no target: the checks count their findings and compose none
  std::vector<TableComparison> comparisons;
  comparisons.reserve(tables.size());
  for (const NamedTable& named : tables) comparisons.push_back({named.table, {}, quiet});
  TextFile exp(s.files);
  std::vector<VerseCheckCounts> counts;
  try {
    if (!openForVerify(exp, file, file, problem)) return false;
    counts = verifyVerses(exp, file, comparisons);
  } catch (const FatalIoError& error) {
    problem(texts::runtimeErrorRow(error));
    return false;
  }
  std::string line = escapeForOutput(file) + ": ";
  if (counts.front().references == 0) {
    line += texts::kNoReferenceLines;
  } else {
    std::vector<TableFit> fits;
    for (size_t i = 0; i < tables.size(); ++i)
      fits.push_back({tables[i].name, fitFindings(counts[i])});
    line += bestFitText(std::move(fits));
  }
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
  return true;
}

}  // namespace

int runWhichCommand(ProgramState& s, BatchConsole& console, const CommandLine& line,
                    std::FILE* out) {
  // Each Versification is referred to by the comparisons: a deque never moves them.
  std::deque<NamedTable> tables;
  console.startJob(std::string(texts::kProgramName), BatchAnswers{});
  const bool ready = readAllTables(s, console, tables);
  console.endJob();
  if (!ready) return 1;
  int status = 0;
  for (const std::string& file : line.files) {
    console.startJob(escapeForOutput(file), BatchAnswers{});
    if (!reportBestFit(s, file, tables, out, [&](std::string_view text) {
          std::fflush(out);
          console.writeLine(text);
        }))
      status = 1;
    console.endJob();
  }
  return status;
}

}  // namespace kelvoran
