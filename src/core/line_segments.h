// LongLine: one line of any length held as up to 100 segments, allocated once and reused for
// every line a job reads. Reading, writing and the word operations on it are convert/long_line's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/short_string.h"

namespace kelvoran {

struct LongLine {
  static constexpr int kMaxSegments = 100;
  // Segments hold up to 255 characters when read; the check pass's repairs may lengthen them,
  // so each keeps room to grow without allocating per line.
  static constexpr std::size_t kSegmentCapacity = String255::kCapacity;

  LongLine() {
    for (std::string& segment : segments) segment.reserve(2 * kSegmentCapacity);
  }

  std::array<std::string, kMaxSegments + 1> segments;  // 1-based; segments[1] is the current line
  int32_t segmentCount = 1;
  bool lineOverflow = false;

  std::string& current() { return segments[1]; }
};

}  // namespace kelvoran
