// The DOS vocabulary of the console: the key bytes a front end delivers (a character, or 0 and a
// scan code for an extended key) and the 16 text colours of a cell. Every front end and every
// screen speaks it, so it depends on no terminal library.
#pragma once

#include <cstdint>

namespace kelvoran::dos {

// Key bytes.
inline constexpr uint8_t kExtended = 0;  // the first byte of an extended key
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEsc = 27;
inline constexpr uint8_t kSpace = 32;

// Scan codes: the second byte of an extended key.
inline constexpr uint8_t kF1 = 59;
inline constexpr uint8_t kF10 = 68;
inline constexpr uint8_t kHome = 71;
inline constexpr uint8_t kUp = 72;
inline constexpr uint8_t kPgUp = 73;
inline constexpr uint8_t kLeft = 75;
inline constexpr uint8_t kRight = 77;
inline constexpr uint8_t kEnd = 79;
inline constexpr uint8_t kDown = 80;
inline constexpr uint8_t kPgDn = 81;
inline constexpr uint8_t kIns = 82;
inline constexpr uint8_t kDel = 83;
inline constexpr uint8_t kF11 = 133;
inline constexpr uint8_t kF12 = 134;

// The scan code of function key n, 1 to 10.
constexpr uint8_t functionKey(int n) {
  return static_cast<uint8_t>(kF1 + n - 1);
}

// Colours: 0 to 7 for a background, all 16 for a foreground.
inline constexpr uint8_t kBlack = 0;
inline constexpr uint8_t kBlue = 1;
inline constexpr uint8_t kGreen = 2;
inline constexpr uint8_t kCyan = 3;
inline constexpr uint8_t kRed = 4;
inline constexpr uint8_t kMagenta = 5;
inline constexpr uint8_t kBrown = 6;
inline constexpr uint8_t kLightGrey = 7;
inline constexpr uint8_t kDarkGrey = 8;
inline constexpr uint8_t kLightBlue = 9;
inline constexpr uint8_t kLightGreen = 10;
inline constexpr uint8_t kLightCyan = 11;
inline constexpr uint8_t kLightRed = 12;
inline constexpr uint8_t kLightMagenta = 13;
inline constexpr uint8_t kYellow = 14;
inline constexpr uint8_t kWhite = 15;
// A foreground from here on is a bright one: the light half of the colours.
inline constexpr uint8_t kFirstBright = 8;

}  // namespace kelvoran::dos
