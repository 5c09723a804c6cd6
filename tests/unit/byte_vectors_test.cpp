// The sixteen-byte tests against the same tests made byte by byte: every byte value in every
// position of a block whose other bytes are chosen to tempt a wrong sign or a missed lane.
#include "core/byte_vectors.h"

#include <gtest/gtest.h>

#include <array>

namespace kelvoran {
namespace {

TEST(ByteVectors, FindTheBytesTheyTestForInEveryLane) {
  for (const char fill : std::to_array<char>({'\0', ' ', 'a', '\x7F', '\x80', '\xFF'})) {
    for (size_t position = 0; position < byte_vectors::kWidth; ++position) {
      for (int value = 0; value < 256; ++value) {
        std::array<char, byte_vectors::kWidth> block{};
        block.fill(fill);
        block[position] = static_cast<char>(value);
        const byte_vectors::Bytes bytes = byte_vectors::load(block.data());
        const auto byte = static_cast<unsigned char>(value);
        const auto filler = static_cast<unsigned char>(fill);
        ASSERT_EQ(byte_vectors::any(bytes == '\\'), byte == '\\' || filler == '\\')
            << position << " " << value;
        ASSERT_EQ(byte_vectors::any(bytes < ' '), byte < ' ' || filler < ' ')
            << position << " " << value << " fill " << int(filler);
        const size_t first = filler == '\\' ? 0 : byte == '\\' ? position : byte_vectors::kWidth;
        ASSERT_EQ(byte_vectors::firstLane(bytes == '\\'), first) << position << " " << value;
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran
