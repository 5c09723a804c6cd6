// The line repair rules with the shipped substitution list on any line: the input, cut at each
// separator byte, gives the segments of the current line. The rules end; the line keeps its
// segment count; a segment grows only as far as the rules allow; one log line per counted entry;
// and the indexed substitutions give the line that trying every entry in table order gives.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "brace_rule_model.h"
#include "check/repair_rules.h"
#include "core/program_state.h"
#include "data/substitution_table.h"
#include "fuzz_support.h"

using namespace kelvoran;

namespace {

constexpr int32_t kAppliedEntries = 641;
// The marks behind a closing brace, in the order of their brace rules; "'s" in the first series
// only.
constexpr std::string_view kBraceMarks[] = {")", ";", ".", ",", "!", "?", ":", "\"", "'s", "'"};

// The substitutions of one segment the straightforward way: each entry in table order, every
// occurrence from the start of the segment again, until the segment reaches its length limit
// for entries that lengthen it.
void substituteInOrder(std::string& text, const SubstitutionTable& table) {
  const int last = std::min(kAppliedEntries, table.substFilled);
  for (int number = 1; number <= last; ++number) {
    const std::string_view search = table.entries[number].search;
    const std::string_view replacement = table.entries[number].replacement;
    if (search.empty() || replacement.find(search) != std::string_view::npos) continue;
    for (size_t at = text.find(search); at != std::string::npos; at = text.find(search)) {
      if (replacement.size() > search.size() && text.size() >= kMaxRepairedSegment) break;
      text.replace(at, search.size(), replacement);
    }
  }
}

size_t lineCount(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SubstitutionTable& table = fuzz::shippedSubstitutions();
  static const MessageTable noMessages;  // the entries are counted here, not read
  static const SubstitutionIndex index(table, kAppliedEntries, noMessages);
  fuzz::Environment& env = fuzz::Environment::get();
  std::vector<std::string> segments = fuzz::splitInput(fuzz::asText(data, size), 100);
  while (segments.size() > 1 && segments.back().empty()) segments.pop_back();
  for (std::string& segment : segments)
    if (segment.size() > 255) segment.resize(255);

  ProgramState& s = env.freshState();
  s.substitutions = table;
  s.job.substCount = kAppliedEntries;
  s.currentRef = "$$$ Ge 1:1";
  s.jobFiles.lowFile.bind("job.low");
  s.jobFiles.lowFile.create();
  s.jobFiles.lohFile.bind("job.loh");
  s.jobFiles.lohFile.create();
  const int32_t count = static_cast<int32_t>(segments.size());
  s.longLine.segmentCount = count;
  for (int i = 1; i <= count; ++i) s.longLine.segments[i] = segments[i - 1];
  repairLine(s, index);
  s.jobFiles.lowFile.close();
  s.jobFiles.lohFile.close();

  if (s.longLine.segmentCount != count) std::abort();
  // A brace move adds at most two characters; the other growth stops at the limit.
  for (int i = 1; i <= count; ++i)
    if (s.longLine.segments[i].size() > kMaxRepairedSegment + 3 + 2 * 255) std::abort();
  if (lineCount(env.readFile("job.low")) != static_cast<size_t>(s.job.warnCount)) std::abort();
  if (lineCount(env.readFile("job.loh")) != static_cast<size_t>(s.job.changeCount)) std::abort();

  std::vector<std::string> repaired;
  for (int i = 1; i <= count; ++i) repaired.push_back(s.longLine.segments[i]);

  // The same line again (the state before is gone), segment by segment: the brace rules the
  // straightforward way, then every substitution entry in table order.
  ProgramState& r = env.freshState();
  r.jobFiles.lowFile.bind("job.low");
  r.jobFiles.lowFile.create();
  r.jobFiles.lohFile.bind("job.loh");
  r.jobFiles.lohFile.create();
  r.longLine.segmentCount = count;
  for (int i = 1; i <= count; ++i) r.longLine.segments[i] = segments[i - 1];
  for (int i = 1; i <= count; ++i) {
    for (int series = 1; series <= 3; ++series)
      for (std::string_view mark : kBraceMarks) {
        if (mark == "'s" && series > 1) continue;
        const std::string pattern = std::string("}").append(mark);
        while (test::moveMarkByModel(r.longLine, i, pattern, '{', std::string(mark) + " ") ==
               test::BraceStep::Moved) {
        }
      }
    substituteInOrder(r.longLine.segments[i], table);
  }
  r.jobFiles.lowFile.close();
  r.jobFiles.lohFile.close();
  for (int i = 1; i <= count; ++i)
    if (r.longLine.segments[i] != repaired[i - 1]) std::abort();
  return 0;
}
