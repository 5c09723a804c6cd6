// One step of a brace rule the straightforward way, the reference model for the tests that
// compare the repair rules with it: the first occurrence of the pattern in the segment from its
// start, and the walk back from its closing brace one character at a time, across segments, to
// the nearest opening bracket. The caller writes the log entry of the outcome and repeats the
// step after a move.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "convert/long_line.h"

namespace kelvoran::test {

enum class BraceStep { Absent, Moved, AtStart, NoOpening };

inline BraceStep moveMarkByModel(LongLine& line, int segment, std::string_view pattern,
                                 char opening, std::string_view replacement) {
  std::string& text = line.segments[segment];
  const size_t brace = text.find(pattern);
  if (brace == std::string::npos) return BraceStep::Absent;
  int at = segment;
  std::ptrdiff_t k = static_cast<std::ptrdiff_t>(brace);
  for (;;) {
    if (line.segments[at][static_cast<size_t>(k)] == opening) break;
    if (--k < 0) {
      // The walk ends at the line's start, or at an empty segment in front of this one.
      if (at == 1 || line.segments[at - 1].empty()) return BraceStep::NoOpening;
      --at;
      k = static_cast<std::ptrdiff_t>(line.segments[at].size()) - 1;
    }
  }
  if (k == 0 && at == 1) return BraceStep::AtStart;
  text.erase(brace + 1, pattern.size() - 1);
  std::string& target = line.segments[at];
  const auto place = static_cast<size_t>(k);
  target.insert(place, replacement);
  if (place > 0 && target[place - 1] == ' ') target.erase(place - 1, 1);
  return BraceStep::Moved;
}

}  // namespace kelvoran::test
