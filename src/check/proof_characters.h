// The characters of the proofreading checks: a verse's bytes read as Unicode (UTF-8 where the file
// is UTF-8 text, else code page 437), which of them are letters, lower-case letters, digits,
// blanks and the usual marks of a text, and the forms a finding shows a character in.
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

// Appends the characters of bytes to text. asUtf8: each valid UTF-8 sequence is one character
// and any other byte its code page 437 character; else each byte below 128 is itself and every
// other its code page 437 character.
void appendDecoded(std::u32string& text, std::string_view bytes, bool asUtf8);
// The same characters appended as UTF-8.
void appendUtf8Text(std::string& out, std::string_view bytes, bool asUtf8);

// The classes of the characters below 128, for the checks' loops over every character.
enum AsciiClass : uint8_t {
  kAsciiLetter = 1,
  kAsciiPunctuation = 2,  // , ; : . ? !
  kAsciiUsual = 4,        // no character finding: letters, digits, the blank and .,;:?!'"()[]{}-
  kAsciiBracket = 8,      // ( ) [ ] { }
  kAsciiPlain = 16,       // usual and no bracket: nothing for the pair and character checks
};
inline constexpr std::array<uint8_t, 128> kAsciiClasses = [] {
  std::array<uint8_t, 128> classes{};
  for (char c = 'a'; c <= 'z'; ++c) classes[c] = kAsciiLetter | kAsciiUsual;
  for (char c = 'A'; c <= 'Z'; ++c) classes[c] = kAsciiLetter | kAsciiUsual;
  for (char c = '0'; c <= '9'; ++c) classes[c] = kAsciiUsual;
  for (const char c : std::string_view(" '\"-")) classes[c] = kAsciiUsual;
  for (const char c : std::string_view(",;:.?!")) classes[c] = kAsciiPunctuation | kAsciiUsual;
  for (auto& c : classes)
    if ((c & kAsciiUsual) != 0) c |= kAsciiPlain;
  for (const char c : std::string_view("()[]{}")) classes[c] = kAsciiBracket | kAsciiUsual;
  return classes;
}();

// Beyond 128: a letter of an alphabet or a syllabary, or a mark that combines with the letter
// before it.
bool isWideWordChar(char32_t c);
// A letter, or a mark that combines with one: what words are made of.
inline bool isWordChar(char32_t c) {
  return c < 128 ? (kAsciiClasses[c] & kAsciiLetter) != 0 : isWideWordChar(c);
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
  return c < 128 ? (kAsciiClasses[c] & kAsciiUsual) != 0 : isWideUsualCharacter(c);
}
// One of “ ” ‘ ’.
inline bool isQuotationMark(char32_t c) {
  return c == kOpenDouble || c == kCloseDouble || c == kOpenSingle || c == kCloseSingle;
}
// , ; : . ? !
inline bool isPunctuation(char32_t c) {
  return c < 128 && (kAsciiClasses[c] & kAsciiPunctuation) != 0;
}

std::string utf8Of(char32_t c);
std::string utf8Of(std::u32string_view text);
// "U+00B0": the code point, at least four hexadecimal digits.
std::string codePointName(char32_t c);

}  // namespace kelvoran
