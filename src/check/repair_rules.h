// The line repair rules the check pass applies to every text line: the brace rules that move a
// punctuation mark in front of its opening brace, the substitutions of the substitution table
// and the lone-quote warning, with their change and warning entries. Reading and writing the
// lines and the counts in the job log are the check pass's.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "data/message_table.h"
#include "data/substitution_table.h"

namespace kelvoran {

struct ProgramState;

// The pairs of characters at which a repair rule may apply: the first one or two characters of
// the search texts of the substitution entries that a check applies (1 to substCount, as far as
// the table is filled), a closing brace with a mark behind it, a blank in front of a quotation
// mark. One look at each character of a segment finds them all, so that a segment is tried only
// against the entries that can occur in it. Entries that could never end (an empty search text,
// or one that occurs in its own new text) are left out. With each entry goes the text of its
// change entry, made once for the whole pass.
class SubstitutionIndex {
 public:
  using EntrySet = std::array<uint64_t, SubstitutionTable::kCapacity / 64 + 1>;  // bit per entry
  // What a scan finds.
  static constexpr uint8_t kPairKey = 1;
  static constexpr uint8_t kSingleKey = 2;
  static constexpr uint8_t kBraceMark = 4;
  static constexpr uint8_t kBlankQuote = 8;

  // The change entries take their texts from messages.
  SubstitutionIndex(const SubstitutionTable& table, int32_t substCount,
                    const MessageTable& messages);

  const SubstitutionEntry& entry(int number) const { return table_.entries[number]; }
  // The change entry of a replacement by an indexed entry, behind its prefix: message 95, ">",
  // the search text, "<", message 94, ">", the new text, "<".
  std::string_view changeText(int number) const { return changeTexts_[number]; }
  // Looks at the characters of text from `from` to before `to`: adds to `set` each entry
  // numbered above `after` whose search text may begin there. For a few characters: the pairs
  // that a replacement has made.
  void addCandidates(const std::string& text, size_t from, size_t to, int after,
                     EntrySet& set) const {
    addKeys(reinterpret_cast<const uint8_t*>(text.data()), from, std::min(to, text.size()), after,
            set);
  }
  // The same on the whole text with a new set, which is cleared and filled only when a search
  // text may begin somewhere, and the flags of all that it found; most segments hold none, and
  // pay no clearing. The character behind the text is looked at as the last one's partner: a
  // string's NUL, or a line end in a buffer.
  uint8_t scan(std::string_view text, EntrySet& set) const;

 private:
  // A key is a pair of characters (first << 8 | second) or one character (kSingleKeys + it).
  static constexpr uint32_t kSingleKeys = 1u << 16;
  static constexpr int kNumberBits = 10;  // entry numbers stay below 1024

  // The flags of the pair of characters at `at` are pairFlags_[pairAt(text + at)]: one table
  // look per character, each independent of the others, indexed by the two bytes as one 16-bit
  // load whatever the byte order (64 KiB, of which ordinary text touches a few KiB).
  static size_t pairAt(const uint8_t* pair) {
    uint16_t bytes;
    std::memcpy(&bytes, pair, sizeof bytes);
    return bytes;
  }
  uint8_t& flagsOf(uint8_t first, uint8_t second) {
    const uint8_t pair[2] = {first, second};
    return pairFlags_[pairAt(pair)];
  }
  void addKeys(const uint8_t* text, size_t from, size_t to, int after, EntrySet& set) const;
  void addKey(uint32_t key, int after, EntrySet& set) const;

  const SubstitutionTable& table_;
  std::vector<uint8_t> pairFlags_;
  std::vector<uint32_t> keyed_;  // key << kNumberBits | entry number, sorted
  // The entries of key k are keyed_[keyStart_[k]] up to before keyed_[keyStart_[k + 1]]: found
  // at once, as keys are looked up wherever they occur.
  std::vector<uint16_t> keyStart_;
  std::vector<std::string> changeTexts_;  // by entry number
};

// A segment stops taking substitutions that lengthen it once it holds this many characters, so
// that the rules end on every substitution list, however its entries feed one another; a
// segment read by the check pass holds at most 226.
inline constexpr size_t kMaxRepairedSegment = 1024;

void repairLine(ProgramState& s, const SubstitutionIndex& index);

// What the scan of a segment found: its flags, and the candidate entries where they show keys.
struct SegmentScan {
  uint8_t found = 0;
  SubstitutionIndex::EntrySet candidates;
};
// The scan of a line of one segment where it stands in the file's buffer, before it is read;
// the character behind it, its line end, must be readable. Where it finds nothing, the rules
// leave the line alone.
SegmentScan scanUsualLine(const SubstitutionIndex& index, std::string_view line);
// repairLine on that line once it is read into segment 1, with the scan made before: the scan
// of the same characters, which differs at most by a candidate that cannot occur.
void repairScannedLine(ProgramState& s, const SubstitutionIndex& index, SegmentScan& scan);

}  // namespace kelvoran
