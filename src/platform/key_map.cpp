// The DOS bytes of terminal keys: scan codes of the named keys, the Esc sequences, the keys that
// stand for Enter and Backspace, and typed Unicode mapped back to CP437.
#include "platform/key_map.h"

#include "platform/cp437.h"
#include "platform/dos_codes.h"

namespace kelvoran {
namespace {

struct ScanCode {
  TermKey key;
  uint8_t code;
};

constexpr ScanCode kScanCodes[] = {
    {TermKey::Up, dos::kUp},
    {TermKey::Down, dos::kDown},
    {TermKey::Left, dos::kLeft},
    {TermKey::Right, dos::kRight},
    {TermKey::Home, dos::kHome},
    {TermKey::End, dos::kEnd},
    {TermKey::PageUp, dos::kPgUp},
    {TermKey::PageDown, dos::kPgDn},
    {TermKey::Insert, dos::kIns},
    {TermKey::Delete, dos::kDel},
    {TermKey::KeypadUpperLeft, dos::kHome},
    {TermKey::KeypadLowerLeft, dos::kEnd},
    {TermKey::KeypadUpperRight, dos::kPgUp},
    {TermKey::KeypadLowerRight, dos::kPgDn},
    {TermKey::F11, dos::kF11},
    {TermKey::F12, dos::kF12},
};

uint8_t scanCodeFor(TermKey key) {
  if (key >= TermKey::F1 && key <= TermKey::F10)
    return dos::functionKey(1 + static_cast<int>(key) - static_cast<int>(TermKey::F1));
  for (const ScanCode& s : kScanCodes)
    if (s.key == key) return s.code;
  return kOtherKey;
}

DosKey plain(uint8_t byte) {
  return {{byte, 0}, 1};
}

DosKey extended(uint8_t code) {
  return {{dos::kExtended, code}, 2};
}

bool isChar(const TermCode& code) {
  return code.kind == TermCode::Kind::Char;
}

// A keypad key in application mode: Esc O and the key's character + 64 (Enter, * + , - . / and
// the digits).
bool isKeypadFinal(char32_t ch) {
  return ch == U'M' || (ch >= U'j' && ch <= U'y');
}

// A control sequence ends on its first character from @ to ~.
bool endsControlSequence(char32_t ch) {
  return ch >= 0x40 && ch <= 0x7E;
}

DosKey afterEscape(TermCodeSource& source) {
  const TermCode next = source.poll();
  if (next.kind == TermCode::Kind::None) return plain(dos::kEsc);
  if (next.kind == TermCode::Kind::Key) {
    source.putBack(next);  // a key of its own, after a plain Esc
    return plain(dos::kEsc);
  }
  if (next.ch == U'O') {
    const TermCode last = source.poll();
    if (isChar(last) && isKeypadFinal(last.ch)) return plain(static_cast<uint8_t>(last.ch - 64));
  } else if (next.ch == U'[') {
    for (TermCode c = source.poll(); isChar(c) && !endsControlSequence(c.ch); c = source.poll()) {
    }
  }
  return extended(kOtherKey);
}

}  // namespace

DosKey decodeKey(TermCode first, TermCodeSource& source) {
  if (first.kind == TermCode::Kind::None) return {};
  if (first.kind == TermCode::Kind::Key) {
    if (first.key == TermKey::Resize) return {};
    if (first.key == TermKey::Enter) return plain(dos::kEnter);
    if (first.key == TermKey::Backspace) return plain(dos::kBackspace);
    return extended(scanCodeFor(first.key));
  }
  const char32_t ch = first.ch;
  if (ch == dos::kEsc) return afterEscape(source);
  if (ch == U'\r' || ch == U'\n') return plain(dos::kEnter);
  if (ch == 0x7F || ch == dos::kBackspace) return plain(dos::kBackspace);
  if (ch == 0) return extended(kOtherKey);  // Ctrl-Space: a plain 0 would start an extended key
  if (ch < 0x80) return plain(static_cast<uint8_t>(ch));
  const int byte = unicodeToCp437(ch);
  if (byte > 0) return plain(static_cast<uint8_t>(byte));
  return {};
}

}  // namespace kelvoran
