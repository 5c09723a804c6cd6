// The brace rules, the substitutions and the lone-quote warning on the segments of the current
// line, and their log entries. The substitutions try only the entries whose first characters
// occur in the segment, in table order, which gives the result of trying every entry in turn.
#include "check/repair_rules.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "app/program_state.h"

namespace kelvoran {
namespace {

struct BraceRule {
  std::string_view pattern;
  std::string_view replacement;
};

// "}'s" is applied in the first series only.
constexpr BraceRule kFirstSeries[] = {
    {"})", ") "}, {"};", "; "}, {"}.", ". "},   {"},", ", "},   {"}!", "! "},
    {"}?", "? "}, {"}:", ": "}, {"}\"", "\" "}, {"}'s", "'s "}, {"}'", "' "},
};
constexpr BraceRule kLaterSeries[] = {
    {"})", ") "}, {"};", "; "}, {"}.", ". "},   {"},", ", "}, {"}!", "! "},
    {"}?", "? "}, {"}:", ": "}, {"}\"", "\" "}, {"}'", "' "},
};
constexpr std::string_view kOpening = "{";
constexpr std::string_view kClosing = "}";
constexpr std::string_view kLoneQuote = " \" ";
constexpr size_t kPrefixWidth = 15;

void writeEntryPrefix(ProgramState& s, TextFile& log) {
  log.write(" ");
  log.write(s.currentRef);
  if (s.currentRef.size() < kPrefixWidth)
    log.write(std::string_view("               ").substr(0, kPrefixWidth - s.currentRef.size()));
}

TextFile& startWarning(ProgramState& s) {
  ++s.warnCount;
  s.logHasEntries = true;
  writeEntryPrefix(s, s.jobFiles.lowFile);
  return s.jobFiles.lowFile;
}

TextFile& startChange(ProgramState& s) {
  ++s.changeCount;
  writeEntryPrefix(s, s.jobFiles.lohFile);
  return s.jobFiles.lohFile;
}

void writePieces(TextFile& log, std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) log.write(piece);
  log.writeLineEnd();
}

void applyBraceRules(ProgramState& s, int segment) {
  // Every pattern begins with the closing brace, and no move brings one into the segment.
  if (s.longLine.segments[segment].find(kClosing[0]) == std::string::npos) return;
  for (int series = 1; series <= 3; ++series)
    for (const BraceRule& rule : series == 1 ? std::span<const BraceRule>(kFirstSeries)
                                             : std::span<const BraceRule>(kLaterSeries))
      applyBraceRule(s, segment, rule.pattern, kOpening, rule.replacement, kClosing);
}

void applySubstitutions(ProgramState& s, int segment, const SubstitutionIndex& index) {
  std::string& text = s.longLine.segments[segment];
  SubstitutionIndex::EntrySet candidates{};
  index.addCandidates(text, 0, text.size(), 0, candidates);
  for (size_t word = 0; word < candidates.size(); ++word) {
    // A replacement may add candidates behind the current one, in this word too.
    while (candidates[word] != 0) {
      const int bit = std::countr_zero(candidates[word]);
      candidates[word] &= candidates[word] - 1;
      const int number = static_cast<int>(word) * 64 + bit;
      const SubstitutionEntry& entry = index.entry(number);
      const std::string_view search = entry.search;
      const std::string_view replacement = entry.replacement;
      const bool lengthens = replacement.size() > search.size();
      for (size_t at = text.find(search); at != std::string::npos; at = text.find(search)) {
        if (lengthens && text.size() >= kMaxRepairedSegment) break;
        text.replace(at, search.size(), replacement);
        writeSubstitutionEntry(s, entry);
        // Pairs of characters new to the segment start from the one in front of the new text.
        index.addCandidates(text, at == 0 ? 0 : at - 1, at + replacement.size(), number,
                            candidates);
      }
    }
  }
}

}  // namespace

SubstitutionIndex::SubstitutionIndex(const SubstitutionTable& table, int32_t substCount)
    : table_(table) {
  const int last = std::min({substCount, table.substFilled, SubstitutionTable::kCapacity});
  for (int number = 1; number <= last; ++number) {
    const std::string_view search = table.entries[number].search;
    const std::string_view replacement = table.entries[number].replacement;
    if (search.empty() || replacement.find(search) != std::string_view::npos) continue;
    const auto first = static_cast<uint8_t>(search[0]);
    const uint32_t key = search.size() == 1
                             ? kSingleKeys + first
                             : (uint32_t{first} << 8) + static_cast<uint8_t>(search[1]);
    hasKey_.set(key);
    keyed_.push_back(key << kNumberBits | static_cast<uint32_t>(number));
  }
  std::sort(keyed_.begin(), keyed_.end());
}

void SubstitutionIndex::addKey(uint32_t key, int after, EntrySet& set) const {
  auto it = std::lower_bound(keyed_.begin(), keyed_.end(), key << kNumberBits);
  for (; it != keyed_.end() && (*it >> kNumberBits) == key; ++it) {
    const uint32_t number = *it & ((1u << kNumberBits) - 1);
    if (static_cast<int>(number) > after) set[number / 64] |= uint64_t{1} << (number % 64);
  }
}

void SubstitutionIndex::addCandidates(std::string_view text, size_t from, size_t to, int after,
                                      EntrySet& set) const {
  to = std::min(to, text.size());
  for (size_t at = from; at < to; ++at) {
    const auto c = static_cast<uint8_t>(text[at]);
    if (hasKey_[kSingleKeys + c]) addKey(kSingleKeys + c, after, set);
    if (at + 1 < text.size()) {
      const uint32_t pair = (uint32_t{c} << 8) + static_cast<uint8_t>(text[at + 1]);
      if (hasKey_[pair]) addKey(pair, after, set);
    }
  }
}

void writeSubstitutionEntry(ProgramState& s, const SubstitutionEntry& entry) {
  writePieces(startChange(s),
              {s.msg(95), ">", entry.search, "<", s.msg(94), ">", entry.replacement, "<"});
}

void applyBraceRule(ProgramState& s, int segment, std::string_view pattern,
                    std::string_view opening, std::string_view replacement,
                    std::string_view closing) {
  LongLine& line = s.longLine;
  std::string& text = line.segments[segment];
  for (size_t brace = text.find(pattern); brace != std::string::npos; brace = text.find(pattern)) {
    // The walk goes back from the closing brace to the nearest opening one, across segments.
    int at = segment;
    std::ptrdiff_t k = static_cast<std::ptrdiff_t>(brace);
    bool found = false;
    while (k >= 0) {
      if (line.segments[at][static_cast<size_t>(k)] == opening[0]) {
        found = true;
        break;
      }
      if (--k < 0 && at > 1) {
        --at;
        k = static_cast<std::ptrdiff_t>(line.segments[at].size()) - 1;
      }
    }
    if (!found) {
      writePieces(startWarning(s), {s.msg(74), ">", pattern, "<", s.msg(75), s.msg(76), ">",
                                    opening, "<", s.msg(77), s.currentRef});
      return;
    }
    if (k == 0 && at == 1) {
      writePieces(startWarning(s),
                  {s.msg(74), ">", opening, "...", pattern, "<", s.msg(75), s.msg(84)});
      return;
    }
    text.erase(brace + 1, pattern.size() - 1);
    std::string& target = line.segments[at];
    const auto place = static_cast<size_t>(k);
    target.insert(place, replacement);
    // Only a blank in the opening brace's own segment goes.
    if (place > 0 && target[place - 1] == ' ') target.erase(place - 1, 1);
    writePieces(startChange(s), {s.msg(80), ">", opening, "...", pattern, "<", s.msg(81), ">",
                                 replacement, opening, "...", closing, "<"});
  }
}

void repairLine(ProgramState& s, const SubstitutionIndex& index) {
  const int count = s.longLine.segmentCount;
  for (int segment = 1; segment <= count; ++segment) {
    applyBraceRules(s, segment);
    applySubstitutions(s, segment, index);
    if (s.longLine.segments[segment].find(kLoneQuote) != std::string::npos)
      writePieces(startWarning(s), {s.msg(74), ">", kLoneQuote, "<", s.msg(75), s.msg(83)});
  }
}

}  // namespace kelvoran
