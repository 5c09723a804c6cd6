// The verify command over its FILEs: the table each FILE is compared with, the FILE opened and
// checked, and one line on standard error for each FILE that cannot be verified, after which the
// next one is taken.
#include "app/verify_command.h"

#include "app/batch_console.h"
#include "app/command_line.h"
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

}  // namespace

std::string tableNotice(const ProgramState& s, TableOutcome outcome, const std::string& table) {
  const std::string pair = table.empty() ? std::string("bible") : table;
  switch (outcome) {
    case TableOutcome::kNoBookTable:
      return messageLine(s, msg::kTableNameStart) + pair +
             cp437ToUtf8(s.msg(msg::kNoBookTableFile));
    case TableOutcome::kNoVerseTable:
      return messageLine(s, msg::kTableNameStart) + pair +
             cp437ToUtf8(s.msg(msg::kNoVerseTableFile));
    case TableOutcome::kFaulty:
      return messageLine(s, msg::kTableNameStart) + pair + std::string(texts::kTableFaulty);
    case TableOutcome::kTooLarge:
      return messageLine(s, msg::kTableNameStart) + pair + std::string(texts::kTableTooLarge);
    case TableOutcome::kLoaded:
      break;
  }
  return {};
}

bool openForVerify(TextFile& exp, const std::string& file, const std::string& shown,
                   const ReportSink& problem) {
  exp.bind(file);
  if (!exp.tryOpenRead()) {
    problem(std::string(texts::kCannotOpen) + systemErrorText(exp.openError()));
    return false;
  }
  if (exp.startsWithUtf16()) {
    problem(shown + std::string(texts::kIsUtf16Text));
    return false;
  }
  return true;
}

VerseVerifier::VerseVerifier(ProgramState& s, std::string table) : s_(s), table_(std::move(table)) {
  // Read once for all FILEs; a failure here is the run's, before any FILE.
  if (table_.empty()) standardOutcome_ = readStandardVersification(s, s.loadIndex - 1, standard_);
}

bool VerseVerifier::verifyFile(const std::string& file, const ReportSink& report,
                               const ReportSink& problem) {
  const std::optional<VerseCheckCounts> counts = countFindings(file, report, problem);
  return counts && !counts->hasFindings();
}

std::optional<VerseCheckCounts> VerseVerifier::countFindings(const std::string& file,
                                                             const ReportSink& report,
                                                             const ReportSink& problem,
                                                             const std::string& shown) {
  TextFile exp(s_.files);
  const std::string& name = shown.empty() ? file : shown;
  try {
    if (!openForVerify(exp, file, name, problem)) return std::nullopt;
    Versification user;
    const TableOutcome outcome = table_.empty()
                                     ? standardOutcome_
                                     : readUserVersification(s_, directoryOf(file), table_, user);
    if (outcome != TableOutcome::kLoaded) {
      problem(tableNotice(s_, outcome, table_));
      return std::nullopt;
    }
    // The stream closes itself: the FILE is read to its end and the report is whole.
    const Versification& table = table_.empty() ? standard_ : user;
    return verifyVerses(exp, name, table, report, table.name);
  } catch (const FatalIoError& error) {
    problem(texts::runtimeErrorRow(error));
    return std::nullopt;
  }
}

int runVerifyCommand(ProgramState& s, BatchConsole& console, const CommandLine& line,
                     std::FILE* out) {
  VerseVerifier verifier(s, line.table.value_or(""));
  int status = 0;
  for (const std::string& file : line.files) {
    console.startJob(escapeForOutput(file), BatchAnswers{});
    const bool complete = verifier.verifyFile(
        file,
        [&](std::string_view text) {
          std::fprintf(out, "%.*s\n", static_cast<int>(text.size()), text.data());
        },
        [&](std::string_view text) {
          std::fflush(out);
          console.writeLine(text);
        });
    std::fflush(out);
    console.endJob();
    if (!complete) status = 1;
  }
  return status;
}

}  // namespace kelvoran
