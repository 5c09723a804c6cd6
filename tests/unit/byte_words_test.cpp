// The word-at-a-time byte tests against the same tests made byte by byte: every byte value in
// every position of a word whose other bytes are chosen to tempt a carry or a borrow.
#include "core/byte_words.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace kelvoran {
namespace {

// The word holding fill in every byte but the one at position, which holds value; and the high
// bit of the byte at position within a word as load() reads it.
uint64_t wordWith(uint8_t fill, size_t position, uint8_t value, uint64_t& bit) {
  std::array<char, 8> bytes{};
  bytes.fill(static_cast<char>(fill));
  bytes[position] = static_cast<char>(value);
  std::array<char, 8> marker{};
  marker[position] = static_cast<char>(0x80);
  bit = byte_words::load(marker.data());
  return byte_words::load(bytes.data());
}

TEST(ByteWords, FindExactlyTheBytesTheyTestForWhateverStandsBeside) {
  // Beside bytes equal to the one sought, just above and below it, zero and 0xFF.
  for (const uint8_t sought :
       std::to_array<uint8_t>({0x00, 0x20, 0x2F, 0x5C, 0x7C, 0x7E, 0x7F, 0x80, 0xFF})) {
    for (const uint8_t fill :
         std::to_array<uint8_t>({0x00, 0x01, 0x1F, 0x20, 0x21, 0x7F, 0x80, 0xFF})) {
      for (size_t position = 0; position < 8; ++position) {
        for (int value = 0; value < 256; ++value) {
          uint64_t bit = 0;
          const uint64_t word = wordWith(fill, position, static_cast<uint8_t>(value), bit);
          const uint64_t fillBits = fill == sought ? byte_words::kHighBits & ~bit : 0;
          const uint64_t valueBit = value == sought ? bit : 0;
          ASSERT_EQ(byte_words::bytesEqual(word, sought), fillBits | valueBit)
              << "sought " << int(sought) << " fill " << int(fill) << " value " << value;
        }
      }
    }
  }
}

TEST(ByteWords, FindTheBytesBelowALimit) {
  for (const uint8_t limit : std::to_array<uint8_t>({1, 0x20, 0x21, 0x80})) {
    for (const uint8_t fill : std::to_array<uint8_t>({0x00, 0x1F, 0x20, 0x7F, 0x80, 0xFF})) {
      for (size_t position = 0; position < 8; ++position) {
        for (int value = 0; value < 256; ++value) {
          uint64_t bit = 0;
          const uint64_t word = wordWith(fill, position, static_cast<uint8_t>(value), bit);
          const uint64_t fillBits = fill < limit ? byte_words::kHighBits & ~bit : 0;
          const uint64_t valueBit = value < limit ? bit : 0;
          ASSERT_EQ(byte_words::bytesBelow(word, limit), fillBits | valueBit)
              << "limit " << int(limit) << " fill " << int(fill) << " value " << value;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran
