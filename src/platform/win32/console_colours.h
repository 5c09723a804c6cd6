// How the DOS colours of a cell reach the Win32 console: the console's character attributes are
// the DOS colour numbers, the foreground in the low four bits and the background in the next
// three. A pure function, so that the mapping is tested without a console.
#pragma once

#include <cstdint>

namespace kelvoran {

// The attribute word of a cell in DOS colours (foreground 0-15, background 0-7).
constexpr uint16_t consoleAttributes(uint8_t fg, uint8_t bg) {
  return static_cast<uint16_t>((fg & 15) | ((bg & 7) << 4));
}

}  // namespace kelvoran
