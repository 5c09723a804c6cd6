// The EXP job on any file, as Enter and J start it in the grid, with the shipped substitution
// list: a UTF-16 file is refused with nothing written; a text that goes on behind a Ctrl-Z is
// left as it was, with its job log; any other ends checked, the old text kept byte for byte as
// the SAV backup. No temporary file is left, and a plain DOS text keeps its lines and its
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

// The lines of a plain text: every carriage return and line feed stands in a CR LF pair, which
// the text ends with; no byte order mark, Ctrl-Z or empty line, and no two reference lines in a
// row (the second would be read as the first one's text line). Nothing for any other text.
std::optional<std::vector<std::string>> plainLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\x1a') != std::string_view::npos)
    return std::nullopt;
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    if (end == 0 || end == std::string_view::npos || text.substr(end, 2) != "\r\n")
      return std::nullopt;
    lines.emplace_back(text.substr(0, end));
    if (lines.size() > 1 && isMarkerLine(lines.back()) && isMarkerLine(lines[lines.size() - 2]))
      return std::nullopt;
    text.remove_prefix(end + 2);
  }
  if (lines.empty()) return std::nullopt;
  return lines;
}

// A plain text keeps its lines, its reference lines as they stood. The read behind a last
// reference line meets the end of the file and gives the one-character line of a Ctrl-Z.
void requireReferencesKept(std::string_view before, std::string after) {
  const auto old = plainLines(before);
  if (!old) return;
  if (isMarkerLine(old->back())) {
    if (!after.ends_with("\r\n\x1a\r\n")) std::abort();
    after.resize(after.size() - 3);
  }
  const auto checked = plainLines(after);
  if (!checked || checked->size() != old->size()) std::abort();
  for (size_t i = 0; i < old->size(); ++i)
    if (isMarkerLine((*old)[i]) && (*checked)[i] != (*old)[i]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SubstitutionTable& table = fuzz::shippedSubstitutions();
  fuzz::Environment& env = fuzz::Environment::get();
  const std::string_view text = fuzz::asText(data, size);
  env.clearDirectory();
  env.writeFile("IN.EXP", text);
  ProgramState& s = env.freshState('J');
  s.substitutions = table;
  if (runFileJob(s, "IN.EXP")) std::abort();
  const std::vector<std::string> names = env.names();
  if (fuzz::isUtf16File(text)) {
    if (!s.job.sourceRefused || s.job.jobDone || names != std::vector<std::string>{"IN.EXP"})
      std::abort();
  } else if (!s.job.expCreated) {
    if (!s.job.jobDone || names != std::vector<std::string>{"IN.EXP", "IN.LOG"}) std::abort();
  } else {
    if (!s.job.jobDone || names != std::vector<std::string>{"IN.EXP", "IN.LOG", "IN.SAV"})
      std::abort();
    if (env.readFile("IN.SAV") != text) std::abort();
    requireReferencesKept(text, env.readFile("IN.EXP"));
    return 0;
  }
  if (env.readFile("IN.EXP") != text) std::abort();
  return 0;
}
