// Escaping of names and file contents for lines written outside the screen.
#include "platform/output_text.h"

#include <cstdint>

#include "platform/cp437.h"
#include "platform/path_names.h"

namespace kelvoran {

namespace {

bool isControl(char32_t ch) {
  return ch < 0x20 || ch == 0x7f || (ch >= 0x80 && ch <= 0x9f);
}

void appendEscapedByte(std::string& out, uint8_t byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

// Walks the input one character at a time. A byte that does not decode costs only itself, so
// decoding starts again at the next byte and valid text behind it is kept.
std::string escapeBytes(std::string_view bytes, bool escapeBackslash) {
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '\\' && escapeBackslash) {
      out += "\\\\";
      ++i;
      continue;
    }
    char32_t ch = 0;
    const size_t length = decodeUtf8(bytes.substr(i), ch);
    // A control character longer than one byte takes one pass per byte: U+0085, stored as c2 85,
    // gives "\xc2" here, then the lone 85 is no valid start and gives "\x85".
    if (length == 0 || isControl(ch)) {
      appendEscapedByte(out, static_cast<uint8_t>(bytes[i]));
      ++i;
      continue;
    }
    out.append(bytes.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace

std::string escapeForOutput(std::string_view bytes) {
  // On POSIX this passes true, so a name a\b comes out as a\\b.
  return escapeBytes(bytes, !backslashSeparates());
}

std::string escapeTextForOutput(std::string_view bytes) {
  return escapeBytes(bytes, false);
}

}  // namespace kelvoran
