// The brace rules, the substitutions and the lone-quote warning on the segments of the current
// line, and their log entries. The substitutions try only the entries whose first characters
// occur in the segment, in table order, which gives the result of trying every entry in turn;
// a segment in which nothing of interest occurs is looked at once.
#include "check/repair_rules.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "core/message_ids.h"
#include "core/program_state.h"

namespace kelvoran {
namespace {

constexpr std::string_view kMarks = ");.,!?:\"'";  // the first characters behind the brace
// The brace patterns that occur in a segment are kept as a bit for each: the mark's place in
// kMarks, or kApostropheS for "}'s".
constexpr uint32_t kApostropheS = 1u << kMarks.size();

constexpr uint32_t patternBit(std::string_view pattern) {
  return pattern.size() == 3 ? kApostropheS : 1u << kMarks.find(pattern[1]);
}

struct BraceRule {
  std::string_view pattern;
  std::string_view replacement;
  uint32_t bit = patternBit(pattern);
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
constexpr char kQuote = '"';
constexpr size_t kPrefixWidth = 15;

// The first occurrence of a search text at or after `from`. It is sought by its first character
// that is not a blank, memchr-fast, and compared whole at each hit: blanks stand between all
// words, while the marks that most search texts hold are rare. A text of blanks only is sought
// as a whole.
size_t findText(std::string_view text, std::string_view search, size_t from = 0) {
  const size_t anchor = search.find_first_not_of(' ');
  if (anchor == std::string_view::npos) return text.find(search, from);
  for (size_t at = text.find(search[anchor], from + anchor); at != std::string_view::npos;
       at = text.find(search[anchor], at + 1)) {
    // A search text holds at most three characters: compared in place, without a call.
    const size_t start = at - anchor;
    if (start + search.size() > text.size()) return std::string::npos;
    size_t i = 0;
    while (i < search.size() && text[start + i] == search[i]) ++i;
    if (i == search.size()) return start;
  }
  return std::string::npos;
}

// A blank, a quotation mark and a blank: found from the quotation marks, which are rare.
bool hasLoneQuote(std::string_view text) {
  for (size_t at = text.find(kQuote, 1); at != std::string_view::npos && at + 1 < text.size();
       at = text.find(kQuote, at + 1))
    if (text[at - 1] == ' ' && text[at + 1] == ' ') return true;
  return false;
}

std::string_view prefixPadding(const ProgramState& s) {
  constexpr std::string_view kBlanks = "               ";
  return kBlanks.substr(0, kPrefixWidth - std::min(kPrefixWidth, s.currentRef.size()));
}

void writeEntryPrefix(ProgramState& s, TextFile& log) {
  log.write(" ");
  log.write(s.currentRef);
  log.write(prefixPadding(s));
}

TextFile& startWarning(ProgramState& s) {
  ++s.job.warnCount;
  s.job.logHasEntries = true;
  writeEntryPrefix(s, s.jobFiles.lowFile);
  return s.jobFiles.lowFile;
}

TextFile& startChange(ProgramState& s) {
  ++s.job.changeCount;
  writeEntryPrefix(s, s.jobFiles.lohFile);
  return s.jobFiles.lohFile;
}

// `count` change entries alike, whose text behind the prefix is made already, counted in
// changeCount.
void writeChanges(ProgramState& s, std::string_view text, size_t count) {
  if (count == 1) {
    TextFile& log = startChange(s);
    log.write(text);
    log.writeLineEnd();
    return;
  }
  std::string entry = " ";
  entry += s.currentRef.str();
  entry += prefixPadding(s);
  entry += text;
  entry += "\r\n";
  for (size_t i = 0; i < count; ++i) s.jobFiles.lohFile.write(entry);
  s.job.changeCount += static_cast<int32_t>(count);
}

// How many replacements in a row an entry makes at `at`, where its search text was found: one,
// or for an entry that makes a doubled character single (two blanks one) the length of the run
// of that character less one, since each replacement leaves the doubled character at the same
// place again, the character in front of the run being another.
size_t replacementsAt(std::string_view text, size_t at, std::string_view search,
                      std::string_view replacement) {
  if (search.size() != 2 || search[0] != search[1] || replacement != search.substr(1)) return 1;
  const size_t run = text.find_first_not_of(search[0], at);
  return (run == std::string_view::npos ? text.size() : run) - at - 1;
}

void writePieces(TextFile& log, std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) log.write(piece);
  log.writeLineEnd();
}

uint32_t bracePatternsIn(std::string_view text) {
  uint32_t patterns = 0;
  for (size_t at = text.find(kClosing[0]); at != std::string_view::npos && at + 1 < text.size();
       at = text.find(kClosing[0], at + 1)) {
    const size_t mark = kMarks.find(text[at + 1]);
    if (mark == std::string_view::npos) continue;
    patterns |= 1u << mark;
    if (text.substr(at + 1, 2) == "'s") patterns |= kApostropheS;
  }
  return patterns;
}

// The moves of one brace rule in a segment. `stop` is the nearest segment in front of it at which
// the walk back from a closing brace stops: an empty one, where the walk ends, or one that holds
// the opening bracket; 0 when there is none. Moves never make a segment empty or bring an
// opening bracket into one, so while the segments behind it are repaired it stays what it is.
// The walk looks at the brace's own segment and then at `stop` alone, the segments between
// holding no opening bracket, so a line of many closing braces costs no walk over the whole line
// for each. After a move the pattern is sought again from the first place the move can have
// changed.
void moveMarks(ProgramState& s, int segment, int stop, std::string_view pattern,
               std::string_view opening, std::string_view replacement, std::string_view closing) {
  LongLine& line = s.longLine;
  std::string& text = line.segments[segment];
  for (size_t brace = text.find(pattern); brace != std::string::npos;) {
    int at = segment;
    size_t k = std::string_view(text).rfind(opening[0], brace);
    if (k == std::string::npos && stop > 0 && !line.segments[stop].empty()) {
      at = stop;
      k = std::string_view(line.segments[stop]).rfind(opening[0]);
    }
    if (k == std::string::npos) {
      writePieces(startWarning(s), {s.msg(msg::kWarningAt), ">", pattern, "<",
                                    s.msg(msg::kAfterPlace), s.msg(msg::kNoBraceStart), ">",
                                    opening, "<", s.msg(msg::kNoBraceBeforeRef), s.currentRef});
      return;
    }
    if (k == 0 && at == 1) {
      writePieces(startWarning(s), {s.msg(msg::kWarningAt), ">", opening, "...", pattern, "<",
                                    s.msg(msg::kAfterPlace), s.msg(msg::kBraceAtLineStart)});
      return;
    }
    text.erase(brace + 1, pattern.size() - 1);
    std::string& target = line.segments[at];
    target.insert(k, replacement);
    size_t changed = brace;
    // Only a blank in the opening brace's own segment goes.
    if (k > 0 && target[k - 1] == ' ') target.erase(k - 1, 1);
    if (at == segment) changed = std::min(changed, k == 0 ? 0 : k - 1);
    writePieces(startChange(s),
                {s.msg(msg::kChangedStart), ">", opening, "...", pattern, "<",
                 s.msg(msg::kChangedTo), ">", replacement, opening, "...", closing, "<"});
    // In front of `changed` the segment is as it was, and held no occurrence.
    brace = text.find(pattern, changed < pattern.size() ? 0 : changed - (pattern.size() - 1));
  }
}

// A rule whose pattern does not occur in the segment does nothing, so only the others are
// tried; the patterns are looked for again after each move, which may make new ones.
void applyBraceRules(ProgramState& s, int segment, int stop) {
  const std::string& text = s.longLine.segments[segment];
  uint32_t patterns = bracePatternsIn(text);
  for (int series = 1; series <= 3; ++series)
    for (const BraceRule& rule : series == 1 ? std::span<const BraceRule>(kFirstSeries)
                                             : std::span<const BraceRule>(kLaterSeries)) {
      if ((patterns & rule.bit) == 0) continue;
      const int32_t changes = s.job.changeCount;
      moveMarks(s, segment, stop, rule.pattern, kOpening, rule.replacement, kClosing);
      if (s.job.changeCount != changes) patterns = bracePatternsIn(text);
    }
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
        const size_t times = replacementsAt(text, at, search, replacement);
        if (times == 1) {
          text.replace(at, search.size(), replacement);
        } else {
          text.erase(at, times);  // the run's last character stays
        }
        writeChanges(s, index.changeText(number), times);
        replaced = true;
        // Pairs of characters new to the segment start from the one in front of the new text.
        index.addCandidates(text, at == 0 ? 0 : at - 1, at + replacement.size(), number,
                            candidates);
      }
    }
  }
  return replaced;
}

// `stop` as moveMarks takes it.
void repairScannedSegment(ProgramState& s, int segment, int stop, const SubstitutionIndex& index,
                          SegmentScan& scan) {
  const std::string& text = s.longLine.segments[segment];
  if (scan.found & SubstitutionIndex::kBraceMark) {
    const int32_t changes = s.job.changeCount;
    applyBraceRules(s, segment, stop);
    if (s.job.changeCount != changes) scan.found = index.scan(text, scan.candidates);  // it changed
  }
  const bool replaced =
      (scan.found & (SubstitutionIndex::kPairKey | SubstitutionIndex::kSingleKey)) != 0 &&
      applySubstitutions(s, segment, index, scan.candidates);
  if ((replaced || (scan.found & SubstitutionIndex::kBlankQuote)) && hasLoneQuote(text))
    writePieces(startWarning(s), {s.msg(msg::kWarningAt), ">", kLoneQuote, "<",
                                  s.msg(msg::kAfterPlace), s.msg(msg::kLoneQuotationMark)});
}

}  // namespace

SubstitutionIndex::SubstitutionIndex(const SubstitutionTable& table, int32_t substCount,
                                     const MessageTable& messages)
    : table_(table), pairFlags_(size_t{1} << 16), changeTexts_(SubstitutionTable::kCapacity + 1) {
  for (const char mark : kMarks) flagsOf(kClosing[0], static_cast<uint8_t>(mark)) |= kBraceMark;
  flagsOf(' ', kQuote) |= kBlankQuote;
  const int last = std::min({substCount, table.substFilled, SubstitutionTable::kCapacity});
  for (int number = 1; number <= last; ++number) {
    const std::string_view search = table.entries[number].search;
    const std::string_view replacement = table.entries[number].replacement;
    if (search.empty() || replacement.find(search) != std::string_view::npos) continue;
    const auto first = static_cast<uint8_t>(search[0]);
    uint32_t key = kSingleKeys + first;
    if (search.size() == 1) {
      for (uint32_t second = 0; second < 256; ++second)
        flagsOf(first, static_cast<uint8_t>(second)) |= kSingleKey;
    } else {
      const auto second = static_cast<uint8_t>(search[1]);
      key = uint32_t{first} << 8 | second;
      flagsOf(first, second) |= kPairKey;
    }
    keyed_.push_back(key << kNumberBits | static_cast<uint32_t>(number));
    changeTexts_[number] = std::string(messages[95]) + ">" + std::string(search) + "<" +
                           std::string(messages[94]) + ">" + std::string(replacement) + "<";
  }
  std::sort(keyed_.begin(), keyed_.end());
  keyStart_.resize(kSingleKeys + 256 + 1);
  size_t at = 0;
  for (uint32_t key = 0; key < keyStart_.size(); ++key) {
    while (at < keyed_.size() && (keyed_[at] >> kNumberBits) < key) ++at;
    keyStart_[key] = static_cast<uint16_t>(at);
  }
}

void SubstitutionIndex::addKey(uint32_t key, int after, EntrySet& set) const {
  for (size_t at = keyStart_[key]; at < keyStart_[key + 1]; ++at) {
    const uint32_t number = keyed_[at] & ((1u << kNumberBits) - 1);
    if (static_cast<int>(number) > after) set[number / 64] |= uint64_t{1} << (number % 64);
  }
}

void SubstitutionIndex::addKeys(const uint8_t* text, size_t from, size_t to, int after,
                                EntrySet& set) const {
  for (size_t at = from; at < to; ++at) {
    const uint8_t flags = pairFlags_[pairAt(text + at)];
    if (flags & kSingleKey) addKey(kSingleKeys + text[at], after, set);
    if (flags & kPairKey) addKey(uint32_t{text[at]} << 8 | text[at + 1], after, set);
  }
}

uint8_t SubstitutionIndex::scan(std::string_view text, EntrySet& set) const {
  constexpr size_t kBlock = 16;
  constexpr size_t kBlocks = 16;  // the blocks of a run, whose flags are gathered before any key
  constexpr uint8_t kKeys = kPairKey | kSingleKey;
  const size_t to = text.size();
  // The last character pairs with the one behind the text: at worst a candidate too many, one
  // whose search text would end behind the text.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const uint8_t* flagsOf = pairFlags_.data();
  uint8_t found = 0;
  bool clearFirst = true;
  // The flags of a run's blocks come first, every look independent of the others and a whole
  // block in one unrolled stretch; the keys are sought one by one only in blocks that hold any.
  for (size_t run = 0; run < to; run += kBlock * kBlocks) {
    const size_t runEnd = std::min(to, run + kBlock * kBlocks);
    std::array<uint8_t, kBlocks> blockFlags;
    size_t blocks = 0;
    uint8_t runFlags = 0;
    size_t at = run;
    for (; runEnd - at >= kBlock; at += kBlock) {
      uint8_t flags = 0;
      for (size_t i = 0; i < kBlock; ++i) flags |= flagsOf[pairAt(bytes + at + i)];
      blockFlags[blocks++] = flags;
      runFlags |= flags;
    }
    if (at < runEnd) {
      uint8_t flags = 0;
      for (; at < runEnd; ++at) flags |= flagsOf[pairAt(bytes + at)];
      blockFlags[blocks++] = flags;
      runFlags |= flags;
    }
    found |= runFlags;
    if ((runFlags & kKeys) == 0) continue;
    if (clearFirst) {
      set = {};
      clearFirst = false;
    }
    for (size_t block = 0; block < blocks; ++block)
      if (blockFlags[block] & kKeys)
        addKeys(bytes, run + block * kBlock, std::min(runEnd, run + (block + 1) * kBlock), 0, set);
  }
  return found;
}

void repairLine(ProgramState& s, const SubstitutionIndex& index) {
  const int count = s.longLine.segmentCount;
  int stop = 0;
  for (int segment = 1; segment <= count; ++segment) {
    const std::string& text = s.longLine.segments[segment];
    SegmentScan scan;
    scan.found = index.scan(text, scan.candidates);
    repairScannedSegment(s, segment, stop, index, scan);
    if (text.empty() || text.find(kOpening[0]) != std::string::npos) stop = segment;
  }
}

SegmentScan scanUsualLine(const SubstitutionIndex& index, std::string_view line) {
  SegmentScan scan;
  scan.found = index.scan(line, scan.candidates);
  return scan;
}

void repairScannedLine(ProgramState& s, const SubstitutionIndex& index, SegmentScan& scan) {
  repairScannedSegment(s, 1, 0, index, scan);
}

}  // namespace kelvoran
