// Byte tests on eight bytes at once, for readers that pass over long runs of plain text: a run
// is widened a word at a time while no byte of the word is one that ends it, and only the word
// that holds such a byte is looked at byte by byte. Each test sets the high bit of exactly the
// bytes it finds (no carry crosses a byte), whatever the byte order of the machine.
#pragma once

#include <cstdint>
#include <cstring>

namespace kelvoran::byte_words {

inline constexpr uint64_t kOnes = 0x0101010101010101;
inline constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
inline constexpr uint64_t kHighBits = 0x8080808080808080;

// The eight bytes from at on; there must be eight.
inline uint64_t load(const char* at) {
  uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The high bit of each byte of word that equals c.
constexpr uint64_t bytesEqual(uint64_t word, uint8_t c) {
  const uint64_t x = word ^ (kOnes * c);
  return ~(((x & kLowBits) + kLowBits) | x | kLowBits);
}

// The high bit of each byte of word below limit (at most 128).
constexpr uint64_t bytesBelow(uint64_t word, uint8_t limit) {
  return ~((word & kLowBits) + kOnes * (0x80U - limit)) & ~word & kHighBits;
}

}  // namespace kelvoran::byte_words
