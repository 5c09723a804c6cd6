// What each USFM marker does in a conversion: its role, from the names the conversion rules give
// (headings, notes, added stretches...) and otherwise from its kind in the stylesheet's table.
// A name with a trailing number stands for its base name (\q1 is \q, \s5 a heading).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kelvoran {

enum class UsfmRole {
  Book,       // \id
  Chapter,    // \c
  Verse,      // \v
  Paragraph,  // stands for a blank
  Heading,    // left out with its text up to the next paragraph, heading, \c, \v or \id
  Title,      // \d: the canonical title in front of the next verse
  Footnote,   // left out up to its closing marker, counted
  CrossReference,
  LeftOut,    // left out up to its closing marker, not counted (\fig, \va ...)
  Added,      // \add: braces around its text
  Character,  // its text kept, the markers dropped
  Milestone,  // \NAME-s, \NAME-e: left out up to \*
  Unknown,    // not in USFM 3: dropped, its text kept
};

// The role of the marker name as written, without its "+" and "*".
UsfmRole usfmRole(std::string_view name);

// The roles of the names met so far: a text uses a few dozen markers over and over. The roles of
// this many names are kept: what no text goes beyond, and no more memory.
class UsfmRoleCache {
 public:
  UsfmRole roleOf(std::string_view name);

 private:
  static constexpr size_t kKept = 512;
  // A name of up to eight bytes (no name byte is zero) is kept as its bytes in one number, in a
  // table at most half full searched from the slot its number gives (0: a free slot).
  static constexpr size_t kSlots = 2 * kKept;
  std::array<uint64_t, kSlots> shortNames_{};
  std::array<UsfmRole, kSlots> shortRoles_{};
  size_t kept_ = 0;
  std::unordered_map<std::string, UsfmRole> long_;
};

}  // namespace kelvoran
