// The list-file converter on any list with up to two sources: the input, cut at each separator
// byte, is the list BIBLE.LIS, then A.TXT, then B.TXT. The job ends; an EXP file exists exactly
// when the job says it made one, with its job log; the list and the sources are unchanged; no
// warning or change log and no other file is left.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "fuzz_support.h"
#include "job_runs.h"

using namespace kelvoran;

namespace {

const char* const kNames[] = {"BIBLE.LIS", "A.TXT", "B.TXT"};

bool holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Environment& env = fuzz::Environment::get();
  const std::vector<std::string> parts = fuzz::splitInput(fuzz::asText(data, size), 3);
  env.clearDirectory();
  for (size_t i = 0; i < parts.size(); ++i) env.writeFile(kNames[i], parts[i]);
  ProgramState& s = env.freshState();
  test::runListJobOn(s, "BIBLE.LIS");
  for (size_t i = 0; i < parts.size(); ++i)
    if (env.readFile(kNames[i]) != parts[i]) std::abort();
  const std::vector<std::string> names = env.names();
  if (holds(names, "BIBLE.EXP") != s.job.expCreated ||
      holds(names, "BIBLE.LOG") != s.job.expCreated)
    std::abort();
  if (s.job.expCreated && !s.job.jobDone) std::abort();
  if (names.size() != 3 + (s.job.expCreated ? 2 : 0)) std::abort();
  return 0;
}
