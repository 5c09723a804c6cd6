// The verify command over its FILEs: the table each FILE is compared with, the FILE opened and
// checked, and one line on the error sink for each FILE that cannot be verified, after which the
// next one is taken.
#include "app/verify_command.h"

#include <cerrno>

#include "check/versification.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "platform/cp437.h"
#include "platform/io_error.h"
#include "platform/output_text.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

// The directory part of a FILE, with its separator; empty for a name in the current directory.
std::string directoryOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// A message as a line outside the screen: its glyphs as UTF-8, without its leading blanks.
std::string messageLine(const ProgramState& s, int number) {
  std::string text = cp437ToUtf8(s.msg(number));
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// Why a table pair cannot be used, as the user-table dialog says it; a faulty record's notice the
// loader has already given.
std::string tableNotice(const ProgramState& s, TableOutcome outcome, const std::string& table) {
  const std::string pair = table.empty() ? std::string("bible") : table;
  switch (outcome) {
    case TableOutcome::kNoBookTable:
      return messageLine(s, msg::kTableNameStart) + escapeForOutput(pair) +
             cp437ToUtf8(s.msg(msg::kNoBookTableFile));
    case TableOutcome::kNoVerseTable:
      return messageLine(s, msg::kTableNameStart) + escapeForOutput(pair) +
             cp437ToUtf8(s.msg(msg::kNoVerseTableFile));
    case TableOutcome::kFaulty:
      return messageLine(s, msg::kTableNameStart) + escapeForOutput(pair) +
             std::string(texts::kTableFaulty);
    case TableOutcome::kTooLarge:
      return messageLine(s, msg::kTableNameStart) + escapeForOutput(pair) +
             std::string(texts::kTableTooLarge);
    case TableOutcome::kLoaded:
      break;
  }
  return {};
}

// One FILE against its table; false when it has a finding or could not be verified.
bool verifyFile(ProgramState& s, const VerifyRequest& request, const std::string& file,
                const Versification& standard, TableOutcome standardOutcome,
                const ReportSink& report, const ReportSink& errors) {
  const std::string shown = escapeForOutput(file) + ": ";
  TextFile exp(s.files);
  exp.bind(file);
  if (!exp.tryOpenRead()) {
    errors(shown + std::string(texts::kCannotOpen) + systemErrorText(errno));
    return false;
  }
  try {
    Versification user;
    const TableOutcome outcome =
        request.table.empty() ? standardOutcome
                              : readUserVersification(s, directoryOf(file), request.table, user);
    if (outcome != TableOutcome::kLoaded) {
      errors(shown + tableNotice(s, outcome, request.table));
      return false;
    }
    const VerseCheckCounts counts =
        verifyVerses(exp, file, request.table.empty() ? standard : user, report);
    // The stream closes itself: the FILE is read to its end and the report is whole.
    return !counts.hasFindings();
  } catch (const FatalIoError& error) {
    errors(shown + escapeForOutput(texts::runtimeErrorRow(error)));
    return false;
  }
}

}  // namespace

int runVerify(ProgramState& s, const VerifyRequest& request, const ReportSink& report,
              const ReportSink& errors) {
  Versification standard;
  TableOutcome standardOutcome = TableOutcome::kLoaded;
  // Read once for all FILEs; a failure here is the run's, before any FILE.
  if (request.table.empty())
    standardOutcome = readStandardVersification(s, s.loadIndex - 1, standard);
  int status = 0;
  for (const std::string& file : request.files)
    if (!verifyFile(s, request, file, standard, standardOutcome, report, errors)) status = 1;
  return status;
}

}  // namespace kelvoran
