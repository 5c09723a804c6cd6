// What each USFM marker does in a conversion: its role, from the names the conversion rules give
// (headings, notes, added stretches...) and otherwise from its kind in the stylesheet's table.
// A name with a trailing number stands for its base name (\q1 is \q, \s5 a heading).
#pragma once

#include <string_view>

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

}  // namespace kelvoran
