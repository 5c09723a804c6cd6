// The bits of the letters of a verse's text, 64 bytes at a time: eight bytes are tested at once
// by arithmetic on a 64-bit word, and the high bit of each byte gathered into one bit a byte.
// A machine that keeps its bytes the other way round takes them one at a time.
#include "check/proof_word_bits.h"

#include <bit>
#include <cstring>

#include "check/proof_characters.h"

namespace kelvoran {
namespace {

bool isAsciiLetter(char byte) {
  return (byteClass(byte) & kByteLetter) != 0;
}

constexpr uint64_t kOnes = 0x0101010101010101, kHigh = kOnes * 0x80;

// Per byte of eight, its high bit set for a letter: below 128, and folded to lower case in a to z.
uint64_t letterHighBits(uint64_t bytes) {
  const uint64_t low = (bytes | kOnes * 0x20) & ~kHigh;
  return (low + kOnes * (0x80 - 'a')) & ~(low + kOnes * (0x80 - 'z' - 1)) & ~bytes & kHigh;
}

// A byte a bit, from the lowest on, of 64 bytes of a text; a place behind the text is 0.
struct BlockBits {
  uint64_t letters = 0;  // the ASCII letters
  uint64_t wide = 0;     // the bytes beyond ASCII
};

constexpr size_t kChunk = sizeof(uint64_t);

// The bits of text[at, at + 8) at place `shift`. The high bits of eight bytes are gathered into
// one byte by a product whose partial terms never overlap.
void addChunk(BlockBits& bits, uint64_t bytes, size_t shift) {
  constexpr uint64_t kGather = 0x0102040810204080;
  bits.letters |= ((letterHighBits(bytes) >> 7) * kGather >> 56) << shift;
  bits.wide |= (((bytes & kHigh) >> 7) * kGather >> 56) << shift;
}

// The eight bytes at text[at] where they are there, else those that are with 0 behind them: the
// eight at the end of the text moved down, so that no byte is copied one at a time.
uint64_t chunkAt(std::string_view text, size_t at) {
  uint64_t bytes = 0;
  if (at + kChunk <= text.size()) {
    std::memcpy(&bytes, text.data() + at, kChunk);
  } else if (text.size() >= kChunk) {
    std::memcpy(&bytes, text.data() + text.size() - kChunk, kChunk);
    bytes >>= (at + kChunk - text.size()) * 8;
  } else {
    std::memcpy(&bytes, text.data() + at, text.size() - at);
  }
  return bytes;
}

// The bits of text[base, base + 64), which may end before the block does.
BlockBits blockBits(std::string_view text, size_t base) {
  BlockBits bits;
  if constexpr (std::endian::native == std::endian::little) {
    if (base + kWordBitsBlock <= text.size()) {
      for (size_t chunk = 0; chunk < kChunk; ++chunk) {
        uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + base + chunk * kChunk, kChunk);
        addChunk(bits, bytes, chunk * kChunk);
      }
    } else {
      for (size_t at = base; at < text.size(); at += kChunk)
        addChunk(bits, chunkAt(text, at), at - base);
    }
  } else {
    for (size_t i = base; i < base + kWordBitsBlock && i < text.size(); ++i) {
      bits.letters |= static_cast<uint64_t>(isAsciiLetter(text[i])) << (i - base);
      bits.wide |= static_cast<uint64_t>(static_cast<uint8_t>(text[i]) >= 0x80) << (i - base);
    }
  }
  return bits;
}

}  // namespace

size_t asciiLettersEnd(const char* text, size_t size, size_t at) {
  if constexpr (std::endian::native == std::endian::little) {
    while (at + sizeof(uint64_t) <= size) {
      uint64_t bytes = 0;
      std::memcpy(&bytes, text + at, sizeof bytes);
      const uint64_t others = ~letterHighBits(bytes) & kHigh;
      if (others != 0) return at + static_cast<size_t>(std::countr_zero(others) / 8);
      at += sizeof bytes;
    }
  }
  while (at < size && isAsciiLetter(text[at])) ++at;
  return at;
}

WordBits wordBits(std::string_view text, size_t base) {
  const BlockBits bits = blockBits(text, base);
  uint64_t letters = bits.letters;
  for (uint64_t inner = (bits.letters << 1) & bits.wide & (bits.wide >> 1) & (bits.wide >> 2) &
                        (bits.letters >> 3);
       inner != 0; inner &= inner - 1) {
    const auto at = static_cast<size_t>(std::countr_zero(inner));
    if (text.substr(base + at, 3) == "\xE2\x80\x99") letters |= uint64_t{7} << at;
  }
  return {letters, bits.wide};
}

}  // namespace kelvoran
