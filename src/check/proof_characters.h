// The characters of the proofreading checks: a verse's bytes read as UTF-8 text (kept where the
// file is UTF-8 text, else decoded from code page 437), the classes of its bytes, which
// characters are letters, lower-case letters, digits, blanks and the usual marks of a text, and
// the forms a finding shows a character in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvoran {

inline constexpr char32_t kOpenDouble = U'\u201C';   // “
inline constexpr char32_t kCloseDouble = U'\u201D';  // ”
inline constexpr char32_t kOpenSingle = U'\u2018';   // ‘
inline constexpr char32_t kCloseSingle = U'\u2019';  // ’

// Appends the characters of bytes to out as UTF-8. asUtf8: each valid UTF-8 sequence is one
// character and any other byte its code page 437 character; else each byte below 128 is itself
// and every other its code page 437 character. What the checks read is always valid UTF-8.
void appendUtf8Text(std::string& out, std::string_view bytes, bool asUtf8);
// The length of the valid UTF-8 sequence at bytes[at] (a byte from 0x80 on), 0 for none.
size_t utf8Length(std::string_view bytes, size_t at);

// The classes of the bytes of a verse's UTF-8 text, for the checks' loops over every byte: one
// lookup tells a letter, a blank or a punctuation mark, and only a byte of a character beyond
// ASCII (kByteWide) needs decoding.
enum ByteClass : uint8_t {
  kByteLetter = 1,
  kBytePunctuation = 2,  // , ; : . ? !
  kByteUsual = 4,        // no character finding: letters, digits, the blank and .,;:?!'"()[]{}-
  kByteBracket = 8,      // ( ) [ ] { }
  kBytePlain = 16,       // usual and no bracket: nothing for the pair and character checks
  kByteWide = 32,        // a byte of a character beyond ASCII
  kByteWordGoesOn = 64,  // where a word may go on behind its ASCII letters: ' and kByteWide
};
inline constexpr std::array<uint8_t, 256> kByteClasses = [] {
  std::array<uint8_t, 256> classes{};
  for (char c = 'a'; c <= 'z'; ++c) classes[c] = kByteLetter | kByteUsual;
  for (char c = 'A'; c <= 'Z'; ++c) classes[c] = kByteLetter | kByteUsual;
  for (char c = '0'; c <= '9'; ++c) classes[c] = kByteUsual;
  for (const char c : std::string_view(" '\"-")) classes[c] = kByteUsual;
  for (const char c : std::string_view(",;:.?!")) classes[c] = kBytePunctuation | kByteUsual;
  for (auto& c : classes)
    if ((c & kByteUsual) != 0) c |= kBytePlain;
  for (const char c : std::string_view("()[]{}")) classes[c] = kByteBracket | kByteUsual;
  for (size_t b = 0x80; b < classes.size(); ++b) classes[b] = kByteWide | kByteWordGoesOn;
  classes['\''] |= kByteWordGoesOn;
  return classes;
}();
inline uint8_t byteClass(char byte) {
  return kByteClasses[static_cast<uint8_t>(byte)];
}

// A character of a verse's text and the number of its bytes.
struct TextChar {
  char32_t c;
  size_t length;
};
// The character that starts at text[at] (text is valid UTF-8, at below its size): the lead byte
// tells the length, and the bytes behind it are there.
inline TextChar wideCharAt(std::string_view text, size_t at) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + at);
  if (bytes[0] < 0xE0)
    return {static_cast<char32_t>(((bytes[0] & 0x1F) << 6) | (bytes[1] & 0x3F)), 2};
  if (bytes[0] < 0xF0)
    return {static_cast<char32_t>(((bytes[0] & 0x0F) << 12) | ((bytes[1] & 0x3F) << 6) |
                                  (bytes[2] & 0x3F)),
            3};
  return {static_cast<char32_t>(((bytes[0] & 0x07) << 18) | ((bytes[1] & 0x3F) << 12) |
                                ((bytes[2] & 0x3F) << 6) | (bytes[3] & 0x3F)),
          4};
}
inline TextChar charAt(std::string_view text, size_t at) {
  const auto byte = static_cast<uint8_t>(text[at]);
  return byte < 0x80 ? TextChar{byte, 1} : wideCharAt(text, at);
}
// Where the character in front of text[at] starts (at above 0).
inline size_t charStartBefore(std::string_view text, size_t at) {
  do --at;
  while (at > 0 && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80);
  return at;
}

// Beyond 128: a letter of an alphabet or a syllabary, or a mark that combines with the letter
// before it. The punctuation of U+1FFD to U+303F (the curly marks, the dashes) is told at once.
bool isInWordRanges(char32_t c);
inline bool isWideWordChar(char32_t c) {
  return c - 0x1FFD >= 0x3040 - 0x1FFD && isInWordRanges(c);
}
// A letter, or a mark that combines with one: what words are made of.
inline bool isWordChar(char32_t c) {
  return c < 128 ? (kByteClasses[c] & kByteLetter) != 0 : isWideWordChar(c);
}
// Whether a word character starts at text[at]; false at the end of text.
inline bool isWordCharAt(std::string_view text, size_t at) {
  return at < text.size() && isWordChar(charAt(text, at).c);
}
bool isLowerCase(char32_t c);
char32_t foldWideCase(char32_t c);
// The letter's lower-case form where the common alphabets have one; any other character itself.
inline char32_t foldCase(char32_t c) {
  if (c < 128) return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
  return foldWideCase(c);
}
// The marks that are never a character finding beside letters, digits and blanks:
// .,;:?!'"()[]{}- and the curly quotation marks, the em dash and the en dash.
bool isWideUsualCharacter(char32_t c);
inline bool isUsualCharacter(char32_t c) {
  return c < 128 ? (kByteClasses[c] & kByteUsual) != 0 : isWideUsualCharacter(c);
}
// One of “ ” ‘ ’.
inline bool isQuotationMark(char32_t c) {
  return c == kOpenDouble || c == kCloseDouble || c == kOpenSingle || c == kCloseSingle;
}
// , ; : . ? !
inline bool isPunctuation(char32_t c) {
  return c < 128 && (kByteClasses[c] & kBytePunctuation) != 0;
}

std::string utf8Of(char32_t c);
// "U+00B0": the code point, at least four hexadecimal digits.
std::string codePointName(char32_t c);

}  // namespace kelvoran
