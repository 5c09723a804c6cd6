// The EXP job on any file, as Enter and J start it in the grid, with the shipped substitution
// list: a UTF-16 file is refused with nothing written; a text that goes on behind a Ctrl-Z is
// left as it was, with its job log; any other ends checked, the old text kept byte for byte as
// the SAV backup. No temporary file is left, and a plain DOS text keeps its line count and its
// reference lines where they stood.
#include <cstdlib>
#include <string>
#include <vector>

#include "browser/job_dispatch.h"
#include "core/marker.h"
#include "core/program_state.h"
#include "data/substitution_table.h"
#include "fuzz_support.h"

using namespace kelvoran;

namespace {

const SubstitutionTable& shippedTable() {
  static const SubstitutionTable table = [] {
    fuzz::Environment& env = fuzz::Environment::get();
    ProgramState& s = env.freshState();
    s.programDir = env.referenceDir();
    loadSubstitutionTable(s);
    if (s.substMissing || s.substitutions.substFilled == 0) std::abort();
    return s.substitutions;
  }();
  return table;
}

// The lines of a text whose every carriage return and line feed stands in a CR LF pair, which
// it ends with, without byte order mark or Ctrl-Z; nothing for any other text.
std::optional<std::vector<std::string>> plainDosLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\x1a') != std::string_view::npos)
    return std::nullopt;
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text.substr(end, 2) != "\r\n") return std::nullopt;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

void requireReferencesKept(std::string_view before, std::string_view after) {
  const auto old = plainDosLines(before);
  if (!old) return;
  const auto checked = plainDosLines(after);
  if (!checked || checked->size() != old->size()) std::abort();
  for (size_t i = 0; i < old->size(); ++i)
    if (isMarkerLine((*old)[i]) && (*checked)[i] != (*old)[i]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SubstitutionTable& table = shippedTable();
  fuzz::Environment& env = fuzz::Environment::get();
  const std::string_view text = fuzz::asText(data, size);
  env.clearDirectory();
  env.writeFile("IN.EXP", text);
  ProgramState& s = env.freshState('J');
  s.substitutions = table;
  if (runFileJob(s, "IN.EXP")) std::abort();
  const std::vector<std::string> names = env.names();
  if (fuzz::isUtf16File(text)) {
    if (!s.sourceRefused || s.jobDone || names != std::vector<std::string>{"IN.EXP"}) std::abort();
  } else if (!s.expCreated) {
    if (!s.jobDone || names != std::vector<std::string>{"IN.EXP", "IN.LOG"}) std::abort();
  } else {
    if (!s.jobDone || names != std::vector<std::string>{"IN.EXP", "IN.LOG", "IN.SAV"})
      std::abort();
    if (env.readFile("IN.SAV") != text) std::abort();
    requireReferencesKept(text, env.readFile("IN.EXP"));
    return 0;
  }
  if (env.readFile("IN.EXP") != text) std::abort();
  return 0;
}
