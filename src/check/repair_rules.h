// The line repair rules the check pass applies to every text line: the brace rules that move a
// punctuation mark in front of its opening brace, the substitutions of the substitution table
// and the lone-quote warning, with their change and warning entries. Reading and writing the
// lines and the counts in the job log are the check pass's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/substitution_table.h"

namespace kelvoran {

struct ProgramState;

// The pairs of characters at which a repair rule may apply: the first one or two characters of
// the search texts of the substitution entries that a check applies (1 to substCount, as far as
// the table is filled), a closing brace with a mark behind it, a blank in front of a quotation
// mark. One look at each character of a segment finds them all, so that a segment is tried only
// against the entries that can occur in it. Entries that could never end (an empty search text,
// or one that occurs in its own new text) are left out.
class SubstitutionIndex {
 public:
  using EntrySet = std::array<uint64_t, SubstitutionTable::kCapacity / 64 + 1>;  // bit per entry
  // What a scan finds.
  static constexpr uint8_t kPairKey = 1;
  static constexpr uint8_t kSingleKey = 2;
  static constexpr uint8_t kBraceMark = 4;
  static constexpr uint8_t kBlankQuote = 8;

  SubstitutionIndex(const SubstitutionTable& table, int32_t substCount);

  const SubstitutionEntry& entry(int number) const { return table_.entries[number]; }
  // Looks at the characters of text from `from` to before `to`: adds to `set` each entry
  // numbered above `after` whose search text may begin there, and returns the flags of all
  // that it found.
  uint8_t scan(const std::string& text, size_t from, size_t to, int after, EntrySet& set) const;

 private:
  // A key is a pair of characters (first << 8 | second) or one character (kSingleKeys + it).
  static constexpr uint32_t kSingleKeys = 1u << 16;
  static constexpr int kNumberBits = 10;  // entry numbers stay below 1024

  uint8_t* rowFor(uint8_t first);
  uint8_t flagsAt(const uint8_t* text, size_t at) const {
    return pairRows_[uint32_t{rowOf_[text[at]]} << 8 | text[at + 1]];
  }
  void addKey(uint32_t key, int after, EntrySet& set) const;

  const SubstitutionTable& table_;
  // A row of flags by the second character for each character that begins a pair of interest,
  // row 0 (all clear) for the others: small enough to stay in the nearest cache.
  std::array<uint16_t, 256> rowOf_{};
  std::vector<uint8_t> pairRows_;
  std::vector<uint32_t> keyed_;  // key << kNumberBits | entry number, sorted
};

// A segment stops taking substitutions that lengthen it once it holds this many characters, so
// that the rules end on every substitution list, however its entries feed one another; a
// segment read by the check pass holds at most 226.
inline constexpr size_t kMaxRepairedSegment = 1024;

void applyBraceRule(ProgramState& s, int segment, std::string_view pattern,
                    std::string_view opening, std::string_view replacement,
                    std::string_view closing);
void repairLine(ProgramState& s, const SubstitutionIndex& index);
// The change entry of one replacement by a substitution entry, counted in changeCount.
void writeSubstitutionEntry(ProgramState& s, const SubstitutionEntry& entry);

}  // namespace kelvoran
