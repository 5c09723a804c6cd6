// The proof command over its FILEs. A FILE is read as UTF-8 when its start is UTF-8 text, as
// the viewers show it, else as code page 437; UTF-16 is refused. Nothing is written but the
// accepted-findings file the command is asked to write, and each line goes there once a run.
#include "app/proof_command.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "app/batch_console.h"
#include "app/command_line.h"
#include "check/accepted_findings.h"
#include "check/proof_pass.h"
#include "check/proof_verses.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "platform/io_error.h"
#include "platform/output_text.h"
#include "platform/text_file.h"
#include "view/text_encoding.h"

namespace kelvoran {
namespace {

constexpr int kAcceptedFileStatus = 2;

// False, with the reason written, when the file cannot be read.
bool readAccepted(ProgramState& s, BatchConsole& console, const std::string& name,
                  AcceptedFindings& accepted) {
  console.startJob(escapeForOutput(name), BatchAnswers{});
  TextFile file(s.files);
  file.bind(name);
  if (!file.tryOpenRead()) {
    console.writeLine(std::string(texts::kCannotOpen) + systemErrorText(file.openError()));
    return false;
  }
  try {
    if (file.startsWithUtf16()) {
      console.writeLine(name + std::string(texts::kIsUtf16Text));
      return false;
    }
    const AcceptedFileFault fault = readAcceptedFindings(file, accepted);
    if (fault.line == 0) return true;
    console.startJob(escapeForOutput(name) + ":" + std::to_string(fault.line), BatchAnswers{});
    console.writeLine(fault.text);
  } catch (const FatalIoError& error) {
    console.writeLine(texts::runtimeErrorRow(error));
  }
  return false;
}

class ProofRun {
 public:
  ProofRun(ProgramState& s, BatchConsole& console, const CommandLine& line, std::FILE* out)
      : s_(s), console_(console), line_(line), out_(out) {}

  int run();

 private:
  bool writesIntoExpFile();
  bool proofreadFile(const std::string& file);
  void report(const std::string& file, const ProofResult& result);
  void writeAccepted(const std::vector<ProofFinding>& findings);

  ProgramState& s_;
  BatchConsole& console_;
  const CommandLine& line_;
  std::FILE* out_;
  AcceptedFindings accepted_;
  std::unordered_set<std::string> written_;  // the lines appended to --write-accepted's file
};

// The accepted lines must never be appended to a text being proofread, whatever name leads to it.
bool ProofRun::writesIntoExpFile() {
  if (!line_.writeAccepted) return false;
  const std::string& name = *line_.writeAccepted;
  for (const std::string& file : line_.files) {
    if (file != name && !s_.files.sameFile(file, name)) continue;
    console_.startJob(escapeForOutput(name), BatchAnswers{});
    console_.writeLine(name + std::string(texts::kWritesIntoExpFile));
    return true;
  }
  return false;
}

int ProofRun::run() {
  if (writesIntoExpFile()) return kAcceptedFileStatus;
  if (line_.accepted && !readAccepted(s_, console_, *line_.accepted, accepted_))
    return kAcceptedFileStatus;
  int status = 0;
  for (const std::string& file : line_.files) {
    console_.startJob(escapeForOutput(file), BatchAnswers{});
    if (!proofreadFile(file)) status = 1;
    console_.endJob();
  }
  return status;
}

// False when the FILE has a finding or could not be read.
bool ProofRun::proofreadFile(const std::string& file) {
  TextFile exp(s_.files);
  exp.bind(file);
  if (!exp.tryOpenRead()) {
    console_.writeLine(std::string(texts::kCannotOpen) + systemErrorText(exp.openError()));
    return false;
  }
  try {
    if (exp.startsWithUtf16()) {
      console_.writeLine(file + std::string(texts::kIsUtf16Text));
      return false;
    }
    const bool asUtf8 = showsAsUtf8(exp);
    const ProofResult result = proofreadExp(exp, asUtf8, accepted_);
    report(file, result);
    if (line_.writeAccepted) writeAccepted(result.findings);
    return result.findings.empty();
  } catch (const FatalIoError& error) {
    std::fflush(out_);
    console_.writeLine(texts::runtimeErrorRow(error));
    return false;
  }
}

void ProofRun::report(const std::string& file, const ProofResult& result) {
  const std::string shownFile = escapeForOutput(file);
  // A finding quotes the text it was read from: a backslash there stands as it is.
  for (const ProofFinding& finding : result.findings)
    std::fprintf(out_, "%s:%u: %s: %s\n", shownFile.c_str(), finding.line,
                 escapeTextForOutput(finding.ref).c_str(),
                 escapeTextForOutput(finding.message).c_str());
  std::fflush(out_);
  if (!result.quotationChecked)
    console_.writeLine(std::string(texts::kNoQuotationMarks) + std::to_string(result.verses) +
                       std::string(texts::kQuotationNotRun));
  for (const std::string& ref : result.cutVerses)
    console_.writeLine(std::string(texts::kVerseCut) + ref + std::string(texts::kVerseCutLonger) +
                       std::to_string(kProofVerseCapacity) + std::string(texts::kVerseCutRest));
}

void ProofRun::writeAccepted(const std::vector<ProofFinding>& findings) {
  TextFile file(s_.files);
  file.bind(*line_.writeAccepted);
  if (s_.files.exists(*line_.writeAccepted)) {
    file.openAppend();
  } else {
    file.create();
  }
  for (const ProofFinding& finding : findings) {
    std::string accepted = acceptedLine(finding);
    if (written_.insert(accepted).second) file.writeLine(accepted);
  }
  file.close();
}

}  // namespace

int runProofCommand(ProgramState& s, BatchConsole& console, const CommandLine& line,
                    std::FILE* out) {
  return ProofRun(s, console, line, out).run();
}

}  // namespace kelvoran
