// The brace rules, the substitutions and the lone-quote warning on the segments of the current
// line, and their log entries. The substitutions try only the entries whose first characters
// occur in the segment, in table order, which gives the result of trying every entry in turn;
// a segment in which nothing of interest occurs is looked at once.
#include "check/repair_rules.h"

#include <string.h>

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
constexpr std::string_view kMarks = ");.,!?:\"'";  // the first characters behind the brace
constexpr std::string_view kOpening = "{";
constexpr std::string_view kClosing = "}";
constexpr std::string_view kLoneQuote = " \" ";
constexpr char kQuote = '"';
constexpr size_t kPrefixWidth = 15;

// The first occurrence of a short text; memmem passes over the blanks that so many search texts
// begin with far faster than a search for the first character and a compare at each.
size_t findText(std::string_view text, std::string_view search, size_t from = 0) {
  const void* at = memmem(text.data() + from, text.size() - from, search.data(), search.size());
  return at == nullptr ? std::string::npos : static_cast<const char*>(at) - text.data();
}

// A blank, a quotation mark and a blank: found from the quotation marks, which are rare.
bool hasLoneQuote(std::string_view text) {
  for (size_t at = text.find(kQuote, 1); at != std::string_view::npos && at + 1 < text.size();
       at = text.find(kQuote, at + 1))
    if (text[at - 1] == ' ' && text[at + 1] == ' ') return true;
  return false;
}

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
  for (int series = 1; series <= 3; ++series)
    for (const BraceRule& rule : series == 1 ? std::span<const BraceRule>(kFirstSeries)
                                             : std::span<const BraceRule>(kLaterSeries))
      applyBraceRule(s, segment, rule.pattern, kOpening, rule.replacement, kClosing);
}

// True when a replacement was made.
bool applySubstitutions(ProgramState& s, int segment, const SubstitutionIndex& index,
                        SubstitutionIndex::EntrySet& candidates) {
  std::string& text = s.longLine.segments[segment];
  bool replaced = false;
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
      // After a replacement the search starts again from the segment's start; an occurrence
      // can then begin no earlier than where it overlaps the new text, so it is sought from there.
      for (size_t at = findText(text, search); at != std::string::npos;
           at = findText(text, search, at < search.size() ? 0 : at - search.size() + 1)) {
        if (lengthens && text.size() >= kMaxRepairedSegment) break;
        text.replace(at, search.size(), replacement);
        writeSubstitutionEntry(s, entry);
        replaced = true;
        // Pairs of characters new to the segment start from the one in front of the new text.
        index.scan(text, at == 0 ? 0 : at - 1, at + replacement.size(), number, candidates);
      }
    }
  }
  return replaced;
}

void repairSegment(ProgramState& s, int segment, const SubstitutionIndex& index) {
  const std::string& text = s.longLine.segments[segment];
  SubstitutionIndex::EntrySet candidates{};
  uint8_t found = index.scan(text, 0, text.size(), 0, candidates);
  if (found & SubstitutionIndex::kBraceMark) {
    const int32_t changes = s.changeCount;
    applyBraceRules(s, segment);
    if (s.changeCount != changes) {  // a move changed the segment: look again
      candidates = {};
      found = index.scan(text, 0, text.size(), 0, candidates);
    }
  }
  const bool replaced =
      (found & (SubstitutionIndex::kPairKey | SubstitutionIndex::kSingleKey)) != 0 &&
      applySubstitutions(s, segment, index, candidates);
  if ((replaced || (found & SubstitutionIndex::kBlankQuote)) && hasLoneQuote(text))
    writePieces(startWarning(s), {s.msg(74), ">", kLoneQuote, "<", s.msg(75), s.msg(83)});
}

}  // namespace

SubstitutionIndex::SubstitutionIndex(const SubstitutionTable& table, int32_t substCount)
    : table_(table), pairRows_(256) {
  for (const char mark : kMarks) rowFor(kClosing[0])[static_cast<uint8_t>(mark)] |= kBraceMark;
  rowFor(' ')[static_cast<uint8_t>(kQuote)] |= kBlankQuote;
  const int last = std::min({substCount, table.substFilled, SubstitutionTable::kCapacity});
  for (int number = 1; number <= last; ++number) {
    const std::string_view search = table.entries[number].search;
    const std::string_view replacement = table.entries[number].replacement;
    if (search.empty() || replacement.find(search) != std::string_view::npos) continue;
    const auto first = static_cast<uint8_t>(search[0]);
    uint8_t* row = rowFor(first);
    uint32_t key = kSingleKeys + first;
    if (search.size() == 1) {
      for (uint32_t second = 0; second < 256; ++second) row[second] |= kSingleKey;
    } else {
      key = uint32_t{first} << 8 | static_cast<uint8_t>(search[1]);
      row[static_cast<uint8_t>(search[1])] |= kPairKey;
    }
    keyed_.push_back(key << kNumberBits | static_cast<uint32_t>(number));
  }
  std::sort(keyed_.begin(), keyed_.end());
}

uint8_t* SubstitutionIndex::rowFor(uint8_t first) {
  if (rowOf_[first] == 0) {
    rowOf_[first] = static_cast<uint16_t>(pairRows_.size() >> 8);
    pairRows_.resize(pairRows_.size() + 256);
  }
  return &pairRows_[uint32_t{rowOf_[first]} << 8];
}

void SubstitutionIndex::addKey(uint32_t key, int after, EntrySet& set) const {
  auto it = std::lower_bound(keyed_.begin(), keyed_.end(), key << kNumberBits);
  for (; it != keyed_.end() && (*it >> kNumberBits) == key; ++it) {
    const uint32_t number = *it & ((1u << kNumberBits) - 1);
    if (static_cast<int>(number) > after) set[number / 64] |= uint64_t{1} << (number % 64);
  }
}

uint8_t SubstitutionIndex::scan(const std::string& text, size_t from, size_t to, int after,
                                EntrySet& set) const {
  constexpr size_t kBlock = 16;
  constexpr size_t kBlocks = 16;
  to = std::min(to, text.size());
  // The last character pairs with the terminating NUL: at worst a candidate too many.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.c_str());
  uint8_t found = 0;
  for (size_t chunk = from; chunk < to; chunk += kBlock * kBlocks) {
    // One look at every position, each independent of the others, gathered by blocks; the
    // keys are sought one by one only in the blocks that hold any.
    std::array<uint8_t, kBlocks> blockFlags{};
    const size_t end = std::min(to, chunk + kBlock * kBlocks);
    for (size_t block = 0; block < kBlocks; ++block) {
      uint8_t flags = 0;
      const size_t blockEnd = std::min(end, chunk + (block + 1) * kBlock);
      for (size_t at = chunk + block * kBlock; at < blockEnd; ++at) flags |= flagsAt(bytes, at);
      blockFlags[block] = flags;
      found |= flags;
    }
    for (size_t block = 0; block < kBlocks; ++block) {
      if ((blockFlags[block] & (kPairKey | kSingleKey)) == 0) continue;
      const size_t blockEnd = std::min(end, chunk + (block + 1) * kBlock);
      for (size_t at = chunk + block * kBlock; at < blockEnd; ++at) {
        const uint8_t flags = flagsAt(bytes, at);
        if (flags & kSingleKey) addKey(kSingleKeys + bytes[at], after, set);
        if (flags & kPairKey) addKey(uint32_t{bytes[at]} << 8 | bytes[at + 1], after, set);
      }
    }
  }
  return found;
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
  for (int segment = 1; segment <= count; ++segment) repairSegment(s, segment, index);
}

}  // namespace kelvoran
