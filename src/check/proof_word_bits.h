// The bits of the letters of a verse's text for the word checks' scan: the runs of letters are
// where the bits change, found for every word of a block at once, without a scan that waits for
// the word before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvoran {

// The bytes a call of wordBits covers.
inline constexpr size_t kWordBitsBlock = 64;

// The end of the run of ASCII letters from text[at] on. Eight bytes are tested at a time where
// eight are there, so that a word of up to seven letters takes one step and no branch per letter.
size_t asciiLettersEnd(const char* text, size_t size, size_t at);

// Of text[base, base + 64), a bit each from the lowest on, 0 behind the text: the ASCII letters,
// where a ’ between two of them is taken as three letters more (it is inside the word they stand
// in, as the scan of the word would find it), and the bytes beyond ASCII.
struct WordBits {
  uint64_t letters = 0;
  uint64_t wide = 0;
};
WordBits wordBits(std::string_view text, size_t base);

}  // namespace kelvoran
