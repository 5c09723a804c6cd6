// Byte tests on sixteen bytes at once, for the readers' longest loops (plain text, a book passed
// over): the compiler's vector type (GCC and Clang), which becomes the machine's vector
// instructions where it has them and words of bytes where it has none. A test gives a lane set
// for each byte it finds; only a block that holds one is looked at byte by byte.
#pragma once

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

// Whether a test found a byte.
inline bool any(Lanes lanes) {
  uint64_t low = 0;
  uint64_t high = 0;
  std::memcpy(&low, &lanes, sizeof low);
  std::memcpy(&high, reinterpret_cast<const char*>(&lanes) + sizeof low, sizeof high);
  return (low | high) != 0;
}

}  // namespace kelvoran::byte_vectors
