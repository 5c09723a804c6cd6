// The proofreading pass on any file: the input, cut at the first separator byte, is the EXP file
// and an accepted-findings file. A faulty accepted file names a line of it; else the file is
// proofread with it and without it. Every finding names a line of the file, they come in the
// order of the lines, a file with no quotation mark gets no quotation finding, the accepted ones
// are left out and no other; and the file of every finding, as --write-accepted writes it, read
// back, accepts them all.
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "check/accepted_findings.h"
#include "check/proof_findings.h"
#include "check/proof_pass.h"
#include "fuzz_support.h"
#include "platform/text_file.h"
#include "view/text_encoding.h"

using namespace kelvoran;

namespace {

const char* const kExp = "IN.EXP";
const char* const kAccepted = "OK.TXT";

// The lines a reader of the file can name: every line end, and a last line without one.
uint32_t lineCount(const std::string& text) {
  uint32_t lines = 1;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++lines;
  return lines;
}

ProofResult proofread(fuzz::Environment& env, const AcceptedFindings& accepted) {
  TextFile exp(env.freshState().files);
  exp.bind(kExp);
  if (!exp.tryOpenRead()) std::abort();
  const bool asUtf8 = showsAsUtf8(exp);
  return proofreadExp(exp, asUtf8, accepted);
}

// Reads the accepted file; false when it is faulty, which it says of one of its lines.
bool readAccepted(fuzz::Environment& env, const std::string& text, AcceptedFindings& accepted) {
  env.writeFile(kAccepted, text);
  TextFile file(env.freshState().files);
  file.bind(kAccepted);
  if (!file.tryOpenRead()) std::abort();
  const AcceptedFileFault fault = readAcceptedFindings(file, accepted);
  if (fault.line == 0) return true;
  if (fault.text.empty() || fault.line > lineCount(text)) std::abort();
  return false;
}

void checkFindings(const ProofResult& result, uint32_t lines) {
  uint32_t last = 0;
  for (const ProofFinding& finding : result.findings) {
    if (finding.line == 0 || finding.line > lines || finding.line < last) std::abort();
    if (!result.quotationChecked && isQuoteKey(finding.key)) std::abort();
    if (finding.message.empty() || finding.detail.empty()) std::abort();
    last = finding.line;
  }
}

std::string writtenAccepted(const std::vector<ProofFinding>& findings) {
  std::string text;
  for (const ProofFinding& finding : findings) text += acceptedLine(finding) + "\r\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::vector<std::string> parts = fuzz::splitInput(fuzz::asText(data, size), 2);
  env.clearDirectory();
  env.writeFile(kExp, parts[0]);
  {
    TextFile exp(env.freshState().files);
    exp.bind(kExp);
    if (!exp.tryOpenRead()) std::abort();
    if (exp.startsWithUtf16()) return 0;  // refused before the pass, as the command does
  }
  const uint32_t lines = lineCount(parts[0]);
  const ProofResult all = proofread(env, AcceptedFindings{});
  checkFindings(all, lines);

  AcceptedFindings given;
  if (readAccepted(env, parts[1], given)) {
    const ProofResult rest = proofread(env, given);
    checkFindings(rest, lines);
    std::unordered_set<std::string> left;
    for (const ProofFinding& finding : rest.findings) left.insert(acceptedLine(finding));
    for (const ProofFinding& finding : all.findings) {
      const bool accepted = given.matches(finding.ref, keyName(finding.key), finding.detail);
      if (accepted == left.contains(acceptedLine(finding))) std::abort();
    }
  }

  AcceptedFindings baseline;
  if (!readAccepted(env, writtenAccepted(all.findings), baseline)) std::abort();
  if (!proofread(env, baseline).findings.empty()) std::abort();
  return 0;
}
