// The line repair rules the check pass applies to every text line: the brace rules that move a
// punctuation mark in front of its opening brace, the substitutions of the substitution table
// and the lone-quote warning, with their change and warning entries. Reading and writing the
// lines and the counts in the job log are the check pass's.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/substitution_table.h"

namespace kelvoran {

struct ProgramState;

// The substitution entries that a check applies (1 to substCount, as far as the table is
// filled), keyed by the first one or two characters of their search texts, so that a segment is
// tried only against the entries that can occur in it. Entries that could never end (an empty
// search text, or one that occurs in its own new text) are left out.
class SubstitutionIndex {
 public:
  // One bit per entry number.
  using EntrySet = std::array<uint64_t, SubstitutionTable::kCapacity / 64 + 1>;

  SubstitutionIndex(const SubstitutionTable& table, int32_t substCount);

  const SubstitutionEntry& entry(int number) const { return table_.entries[number]; }
  // Adds to `set` each entry numbered above `after` whose search text may begin at a position
  // of text from `from` to before `to`.
  void addCandidates(std::string_view text, size_t from, size_t to, int after, EntrySet& set) const;

 private:
  static constexpr uint32_t kSingleKeys = 1u << 16;  // keys of one character follow the pairs
  static constexpr int kNumberBits = 10;             // entry numbers stay below 1024

  void addKey(uint32_t key, int after, EntrySet& set) const;

  const SubstitutionTable& table_;
  std::bitset<kSingleKeys + 256> hasKey_;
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
