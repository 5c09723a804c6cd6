// Byte tests on sixteen bytes at once, for the readers' longest loops (plain text, a book passed
// over): the compiler's vector type (GCC and Clang), which becomes the machine's vector
// instructions where it has them and words of bytes where it has none. A test gives a lane set
// for each byte it finds; only a block that holds one is looked at byte by byte.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace kelvoran::byte_vectors {

inline constexpr size_t kWidth = 16;

using Bytes = unsigned char __attribute__((vector_size(kWidth)));
using Lanes = signed char __attribute__((vector_size(kWidth)));

// The sixteen bytes from at on; there must be sixteen.
inline Bytes load(const char* at) {
  Bytes bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

// The lanes of a test as two words: the first eight, the last eight.
struct LaneWords {
  uint64_t low = 0;
  uint64_t high = 0;
};
inline LaneWords laneWords(Lanes lanes) {
  LaneWords words;
  std::memcpy(&words.low, &lanes, sizeof words.low);
  std::memcpy(&words.high, reinterpret_cast<const char*>(&lanes) + sizeof words.low,
              sizeof words.high);
  return words;
}

// Whether a test found a byte.
inline bool any(Lanes lanes) {
  const LaneWords words = laneWords(lanes);
  return (words.low | words.high) != 0;
}

// The position of the first byte a test found; kWidth when it found none.
inline size_t firstLane(Lanes lanes) {
  if constexpr (std::endian::native == std::endian::little) {
    const LaneWords words = laneWords(lanes);
    if (words.low != 0) return static_cast<size_t>(std::countr_zero(words.low)) / 8;
    if (words.high != 0)
      return sizeof words.low + static_cast<size_t>(std::countr_zero(words.high)) / 8;
    return kWidth;
  } else {
    for (size_t lane = 0; lane < kWidth; ++lane)
      if (lanes[lane] != 0) return lane;
    return kWidth;
  }
}

}  // namespace kelvoran::byte_vectors
