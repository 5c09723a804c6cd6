// Case without a locale: DOS names, extensions, book codes and table names have one case, and
// only the ASCII letters have two. Every other byte, UTF-8's included, stands as it is.
#pragma once

#include <string>
#include <string_view>

namespace kelvoran {

inline char upperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The text with its ASCII letters in upper case.
std::string upperCased(std::string_view text);

// Whether the two texts are the same once their ASCII letters are in upper case.
bool sameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kelvoran
