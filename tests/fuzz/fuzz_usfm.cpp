// The USFM reader on any text, as one source and as two sources joined: a text without \id is
// refused with nothing written; every other ends with its EXP file and job log and nothing else,
// and every verse text line of the EXP file follows a reference line, without a blank at its
// start or end.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "check/check_offer.h"
#include "convert/joined_job.h"
#include "convert/published_job.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "fuzz_support.h"

using namespace kelvoran;

namespace {

ProgramState& stateWithBooks(fuzz::Environment& env) {
  const BookTable& books = fuzz::standardBooks();  // first: its loading takes a state of its own
  ProgramState& s = env.freshState();
  s.programDir = env.referenceDir();
  s.books = books;
  return s;
}

void checkExp(const std::string& exp) {
  if (!exp.empty() && !exp.ends_with("\r\n")) std::abort();
  bool afterReference = false;
  for (size_t at = 0; at < exp.size();) {
    const size_t end = exp.find("\r\n", at);
    const std::string_view line(exp.data() + at, end - at);
    const bool reference = line.starts_with("$$$ ");
    if (!reference &&
        (!afterReference || line.empty() || line.front() == ' ' || line.back() == ' '))
      std::abort();
    afterReference = reference;
    at = end + 2;
  }
}

void checkOutcome(fuzz::Environment& env, const ProgramState& s,
                  const std::vector<std::string>& sources, const std::string& exp,
                  const std::string& log) {
  std::vector<std::string> names = sources;
  if (!s.job.sourceRefused) {
    if (!s.job.expCreated || !s.job.jobDone) std::abort();
    names.push_back(exp);
    names.push_back(log);
    checkExp(env.readFile(exp));
  }
  std::sort(names.begin(), names.end());
  if (env.names() != names) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::string_view text = fuzz::asText(data, size);
  env.clearDirectory();
  env.writeFile("IN.usfm", text);
  ProgramState& one = stateWithBooks(env);
  one.fileName = "IN.usfm";
  convertPublished(one, PublishedKind::Usfm);
  offerCheckPass(one);
  checkOutcome(env, one, {"IN.usfm"}, "IN.exp", "IN.log");
  if (env.readFile("IN.usfm") != text) std::abort();

  env.clearDirectory();
  const std::vector<std::string> parts = fuzz::splitInput(text, 2);
  env.writeFile("A.usfm", parts[0]);
  env.writeFile("B.usfm", parts[1]);
  ProgramState& joined = stateWithBooks(env);
  joined.expName = "ALL.EXP";
  joined.logName = "ALL.LOG";
  joined.jobFiles.expFile.bind("ALL.EXP");
  convertJoined(joined, {{"A.usfm", "A.usfm", PublishedKind::Usfm},
                         {"B.usfm", "B.usfm", PublishedKind::Usfm}});
  offerCheckPass(joined);
  checkOutcome(env, joined, {"A.usfm", "B.usfm"}, "ALL.EXP", "ALL.LOG");
  return 0;
}
