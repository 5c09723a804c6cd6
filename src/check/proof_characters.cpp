// The character classes of the proofreading checks, as ranges of code points: the Latin, Greek,
// Cyrillic, Armenian, Hebrew and Arabic alphabets, the Indic scripts, kana, Hangul and the CJK
// ideographs are letters; their combining marks belong to the word they stand in.
#include "check/proof_characters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/cp437.h"

namespace kelvoran {
namespace {

struct Range {
  char32_t first, last;
};

// In order; a character is a word character when a range holds it.
constexpr std::array<Range, 24> kWordRanges = {{
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x02AF}, {0x0300, 0x036F}, {0x0370, 0x0373},
    {0x0376, 0x037D}, {0x0386, 0x0386}, {0x0388, 0x03F5}, {0x03F7, 0x0481}, {0x0483, 0x052F},
    {0x0531, 0x0587}, {0x0591, 0x05BD}, {0x05BF, 0x05C7}, {0x05D0, 0x05F2}, {0x0610, 0x061A},
    {0x0620, 0x065F}, {0x066E, 0x06D3}, {0x0900, 0x0DFF}, {0x1E00, 0x1FBC}, {0x1FC2, 0x1FCC},
    {0x1FD0, 0x1FDB}, {0x1FE0, 0x1FEC}, {0x1FF2, 0x1FFC}, {0x3040, 0xD7A3},
}};

bool inRanges(char32_t c) {
  size_t low = 0, high = kWordRanges.size();
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (c > kWordRanges[mid].last) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low < kWordRanges.size() && c >= kWordRanges[low].first;
}

// Latin Extended-A pairs its capitals and small letters one after the other: the capital on the
// even code point in the first and third run, on the odd one in the second and fourth.
struct PairRun {
  char32_t first, last;
  bool capitalEven;
};
constexpr std::array<PairRun, 4> kLatinPairs = {{
    {0x0100, 0x0137, true},
    {0x0139, 0x0148, false},
    {0x014A, 0x0177, true},
    {0x0179, 0x017E, false},
}};

// 1 for a capital of a pair, -1 for a small letter of one, 0 for any other character.
int latinPairCase(char32_t c) {
  for (const PairRun& run : kLatinPairs)
    if (c >= run.first && c <= run.last) return (((c & 1) == 0) == run.capitalEven) ? 1 : -1;
  return 0;
}

constexpr uint64_t kHighBits = 0x8080808080808080;

// The high bits of the bytes of a Word at bytes[at], which holds as many.
template <typename Word>
uint64_t highBitsAt(std::string_view bytes, size_t at) {
  Word word = 0;
  std::memcpy(&word, bytes.data() + at, sizeof word);
  return static_cast<uint64_t>(word) & kHighBits;
}

// Where the bytes below 128 from bytes[end] on end, fewer than eight of them left: those of a text
// of eight or more are tested as the eight at its end, those of a shorter one as two overlapping
// fours, so that a short reference takes no loop over its bytes.
size_t lastAsciiEnd(std::string_view bytes, size_t end) {
  constexpr size_t kChunk = sizeof(uint64_t), kHalf = sizeof(uint32_t);
  if constexpr (std::endian::native == std::endian::little) {
    if (end < bytes.size() && bytes.size() >= kChunk) {
      const size_t last = bytes.size() - kChunk;
      const uint64_t high =
          highBitsAt<uint64_t>(bytes, last) & (~uint64_t{0} << ((end - last) * 8));
      return high == 0 ? bytes.size() : last + static_cast<size_t>(std::countr_zero(high) / 8);
    }
    if (end + kHalf <= bytes.size()) {
      const size_t last = bytes.size() - kHalf;
      const uint64_t high =
          highBitsAt<uint32_t>(bytes, end) | (highBitsAt<uint32_t>(bytes, last) << (kHalf * 8));
      if (high == 0) return bytes.size();
      const auto byte = static_cast<size_t>(std::countr_zero(high) / 8);
      return byte < kHalf ? end + byte : last + byte - kHalf;
    }
  }
  while (end < bytes.size() && static_cast<uint8_t>(bytes[end]) < 0x80) ++end;
  return end;
}

// The number of bytes below 128 from bytes[from] on, sixteen and then eight at a time where it
// can, and the last ones by lastAsciiEnd.
size_t asciiRun(std::string_view bytes, size_t from) {
  constexpr size_t kChunk = sizeof(uint64_t);
  size_t end = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; end + 2 * kChunk <= bytes.size(); end += 2 * kChunk)
      if ((highBitsAt<uint64_t>(bytes, end) | highBitsAt<uint64_t>(bytes, end + kChunk)) != 0)
        break;
    for (; end + kChunk <= bytes.size(); end += kChunk)
      if (const uint64_t high = highBitsAt<uint64_t>(bytes, end); high != 0)
        return end + static_cast<size_t>(std::countr_zero(high) / 8) - from;
  }
  return lastAsciiEnd(bytes, end) - from;
}

}  // namespace

// The two- and three-byte sequences of the alphabets and the punctuation are told inline; the
// rest by decodeUtf8.
size_t utf8Length(std::string_view bytes, size_t at) {
  const auto* b = reinterpret_cast<const uint8_t*>(bytes.data() + at);
  const size_t left = bytes.size() - at;
  const auto follows = [&](size_t i) { return i < left && (b[i] & 0xC0) == 0x80; };
  if (b[0] >= 0xC2 && b[0] <= 0xDF) return follows(1) ? 2 : 0;
  if (b[0] >= 0xE1 && b[0] <= 0xEC && follows(1) && follows(2)) return 3;
  char32_t ch = 0;
  return decodeUtf8(bytes.substr(at), ch);
}

// Most bytes of a text are ASCII and the rest mostly valid UTF-8: the bytes are only looked at
// and appended in one piece, up to a byte that has to be decoded from code page 437.
void appendUtf8Text(std::string& out, std::string_view bytes, bool asUtf8) {
  size_t kept = 0;  // bytes[kept, i) are appended as they stand
  for (size_t i = 0; i < bytes.size();) {
    i += asciiRun(bytes, i);
    if (i == bytes.size()) break;
    const size_t length = asUtf8 ? utf8Length(bytes, i) : 0;
    if (length > 0) {
      i += length;
      continue;
    }
    out.append(bytes.substr(kept, i - kept));
    appendUtf8(out, cp437ToUnicode(static_cast<uint8_t>(bytes[i])));
    kept = ++i;
  }
  out.append(bytes.substr(kept));
}

bool isInWordRanges(char32_t c) {
  return inRanges(c);
}

bool isLowerCase(char32_t c) {
  if (c < 0x80) return c >= U'a' && c <= U'z';
  if (c >= 0x00DF && c <= 0x00FF) return c != 0x00F7;
  if (c >= 0x03AC && c <= 0x03CE) return true;
  if (c >= 0x0430 && c <= 0x045F) return true;
  return latinPairCase(c) < 0 || c == 0x0138 || c == 0x0149 || c == 0x017F;
}

char32_t foldWideCase(char32_t c) {
  if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 0x20;
  if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) return c + 0x20;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  if (c == 0x0178) return 0x00FF;
  return latinPairCase(c) > 0 ? c + 1 : c;
}

bool isWideUsualCharacter(char32_t c) {
  return c == kOpenDouble || c == kCloseDouble || c == kOpenSingle || c == kCloseSingle ||
         c == U'\u2014' || c == U'\u2013' || isWideWordChar(c);
}

std::string utf8Of(char32_t c) {
  std::string text;
  appendUtf8(text, c);
  return text;
}

std::string codePointName(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (auto value = static_cast<uint32_t>(c); value != 0 || digits.size() < 4; value >>= 4)
    digits.insert(digits.begin(), kHex[value & 0xF]);
  return "U+" + digits;
}

}  // namespace kelvoran
