// Terminal keys to the DOS key stream, as a pure function: a terminal front end reads codes (a
// typed character or a key the terminal names) from its input and hands them to decodeKey, which
// asks the source for the codes an Esc sequence needs and returns the DOS bytes of one key.
#pragma once

#include <cstdint>

namespace kelvoran {

// The keys a terminal names, as the front end reads them from its terminal library.
enum class TermKey : uint8_t {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  KeypadUpperLeft,   // the keypad's corner keys, where the terminal names them apart
  KeypadUpperRight,  // from Home, PgUp, End and PgDn
  KeypadLowerLeft,
  KeypadLowerRight,
  F1,  // F1 to F10 in order
  F10 = F1 + 9,
  F11,
  F12,
  Enter,
  Backspace,
  Resize,  // the window changed size: the front end redraws; never a key
  Other,   // any key the list above does not name
};

struct TermCode {
  enum class Kind : uint8_t { Char, Key, None };  // None: no code is waiting
  Kind kind = Kind::None;
  char32_t ch = 0;  // the character typed, for Char
  TermKey key = TermKey::Other;

  static TermCode character(char32_t c) { return {Kind::Char, c, TermKey::Other}; }
  static TermCode named(TermKey k) { return {Kind::Key, 0, k}; }
};

// Where decodeKey reads the codes that follow an Esc.
class TermCodeSource {
 public:
  virtual ~TermCodeSource() = default;
  // The next code if one is waiting right now, else a code of kind None.
  virtual TermCode poll() = 0;
  // Makes code the next one the source gives (a key that followed a plain Esc).
  virtual void putBack(TermCode code) = 0;
};

// The DOS bytes of one key: none (a character CP437 lacks), a character, or 0 and a scan code.
struct DosKey {
  uint8_t bytes[2] = {0, 0};
  int count = 0;
};

// The extended code of keys the DOS key map does not name: no screen acts on it, yet every
// "any key" wait ends on it.
inline constexpr uint8_t kOtherKey = 255;

// Decodes the key that begins with first. An Esc with nothing behind it is Esc; Esc O and a
// keypad character (tmux and screen send these for the keypad in application mode) is that
// character; any other sequence and an Alt combination is one key that no screen acts on.
DosKey decodeKey(TermCode first, TermCodeSource& source);

}  // namespace kelvoran
