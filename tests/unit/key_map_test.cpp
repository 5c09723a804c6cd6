// Terminal codes in, DOS key bytes out: the named keys, the Esc sequences, the characters that
// stand for Enter and Backspace, Ctrl-Space, and typed Unicode mapped to CP437.
#include "platform/key_map.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace kelvoran {
namespace {

// The codes of a test, given out in order; what decodeKey puts back comes next.
class CodeList : public TermCodeSource {
 public:
  explicit CodeList(std::vector<TermCode> codes) : codes_(codes.begin(), codes.end()) {}

  TermCode poll() override {
    // An empty list gives a default code, since front() on an empty deque is undefined. The
    // decoder may therefore poll past the end, as after a lone Esc.
    if (codes_.empty()) return {};
    const TermCode code = codes_.front();
    codes_.pop_front();
    return code;
  }
  // Goes to the front, so the next poll returns it before the codes still waiting. At the back it
  // would change the order of the keys.
  void putBack(TermCode code) override { codes_.push_front(code); }
  bool empty() const { return codes_.empty(); }

 private:
  std::deque<TermCode> codes_;
};

// Every key of the list, decoded one after the other, as the byte stream a console reads.
std::vector<int> decodeAll(std::vector<TermCode> codes) {
  CodeList list(std::move(codes));
  std::vector<int> bytes;
  // Runs until the list is empty, not once per code, because one key may use up several: the seven
  // codes of Esc [1;5C and x make two keys. Each call has to use up at least one code on balance,
  // or the loop would not end.
  while (!list.empty()) {
    const DosKey key = decodeKey(list.poll(), list);
    // A count of 0 adds nothing, which is how a resize or an unmapped character leaves no bytes.
    for (int i = 0; i < key.count; ++i) bytes.push_back(key.bytes[i]);
  }
  return bytes;
}

// Typed characters as codes.
std::vector<TermCode> typed(std::u32string_view text) {
  std::vector<TermCode> codes;
  // One code per code point, so a character such as U+00E4 is a single code and not its UTF-8
  // bytes.
  for (char32_t ch : text) codes.push_back(TermCode::character(ch));
  return codes;
}

std::vector<TermCode> operator+(std::vector<TermCode> a, const std::vector<TermCode>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A list of one code, so that a named key fits the table rows and can be appended to typed text
// with the operator above.
std::vector<TermCode> key(TermKey k) {
  return {TermCode::named(k)};
}

struct Case {
  const char* what;
  std::vector<TermCode> codes;
  // The bytes of the whole list run together, without marks between keys: {27, 0, 72} is Esc
  // followed by Up.
  std::vector<int> bytes;
};

// A key without a character gives two bytes, 0 and a scan code, while Enter and Backspace give
// one. F1 to F10 run from 59 to 68, but F11 jumps to 133. F2 is reached as F1 plus 1, so the
// enumerators have to stay consecutive there.
TEST(KeyMap, NamedKeysBecomeTheirScanCodes) {
  const Case cases[] = {
      {"Up", key(TermKey::Up), {0, 72}},
      {"Down", key(TermKey::Down), {0, 80}},
      {"Left", key(TermKey::Left), {0, 75}},
      {"Right", key(TermKey::Right), {0, 77}},
      {"Home", key(TermKey::Home), {0, 71}},
      {"End", key(TermKey::End), {0, 79}},
      {"PgUp", key(TermKey::PageUp), {0, 73}},
      {"PgDn", key(TermKey::PageDown), {0, 81}},
      {"Ins", key(TermKey::Insert), {0, 82}},
      {"Del", key(TermKey::Delete), {0, 83}},
      {"keypad upper left is Home", key(TermKey::KeypadUpperLeft), {0, 71}},
      {"keypad upper right is PgUp", key(TermKey::KeypadUpperRight), {0, 73}},
      {"keypad lower left is End", key(TermKey::KeypadLowerLeft), {0, 79}},
      {"keypad lower right is PgDn", key(TermKey::KeypadLowerRight), {0, 81}},
      {"F1", key(TermKey::F1), {0, 59}},
      {"F2", key(static_cast<TermKey>(static_cast<int>(TermKey::F1) + 1)), {0, 60}},
      {"F10", key(TermKey::F10), {0, 68}},
      {"F11", key(TermKey::F11), {0, 133}},
      {"F12", key(TermKey::F12), {0, 134}},
      {"an unnamed key is the other key", key(TermKey::Other), {0, 255}},
      {"the Enter key", key(TermKey::Enter), {13}},
      {"the Backspace key", key(TermKey::Backspace), {8}},
      {"a resize is no key", key(TermKey::Resize), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(c.codes), c.bytes) << c.what;
}

TEST(KeyMap, TypedCharactersBecomeCp437Bytes) {
  // The Ctrl-Space row builds its string by length, because a literal holding just a NUL would
  // convert to an empty view and test nothing.
  const Case cases[] = {
      {"a letter", typed(U"a"), {'a'}},
      {"CR is Enter", typed(U"\r"), {13}},
      {"LF is Enter", typed(U"\n"), {13}},
      {"DEL is Backspace", typed(U"\x7f"), {8}},
      {"Ctrl-H is Backspace", typed(U"\b"), {8}},
      {"Tab", typed(U"\t"), {9}},
      {"Ctrl-Space is the other key, not the start of one", typed(std::u32string(1, 0)), {0, 255}},
      {"a character of the code page", typed(U"\u00e4\u00e9\u00c4"), {132, 130, 142}},
      {"a box drawing character", typed(U"\u2550"), {205}},
      {"a character the code page lacks gives nothing", typed(U"\u20ac"), {}},
      {"the one after it still counts", typed(U"\u20acb"), {'b'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(c.codes), c.bytes) << c.what;
}

// What follows Esc decides how much is swallowed: a named key directly after it survives as a key
// of its own, but one that interrupts Esc O or Esc [ is lost with the sequence. In the keypad rows
// the final character lies 64 above the byte it gives: j is 106 and * is 42, M is 77 and Enter is
// 13.
TEST(KeyMap, EscapeSequences) {
  const Case cases[] = {
      {"a plain Esc", typed(U"\x1b"), {27}},
      {"Esc and then a named key: both", typed(U"\x1b") + key(TermKey::Up), {27, 0, 72}},
      {"keypad Enter", typed(U"\x1bOM"), {13}},
      {"keypad *", typed(U"\x1bOj"), {'*'}},
      {"keypad 0", typed(U"\x1bOp"), {'0'}},
      {"keypad 9", typed(U"\x1bOy"), {'9'}},
      {"Esc O and a character no keypad key sends", typed(U"\x1bOA"), {0, 255}},
      {"Esc O at the end of the input", typed(U"\x1bO"), {0, 255}},
      {"Esc O and a named key: one other key", typed(U"\x1bO") + key(TermKey::Up), {0, 255}},
      {"a control sequence is one other key", typed(U"\x1b[A"), {0, 255}},
      {"a long control sequence, then a letter", typed(U"\x1b[1;5Cx"), {0, 255, 'x'}},
      {"a control sequence cut by a named key", typed(U"\x1b[1") + key(TermKey::Up), {0, 255}},
      {"an Alt combination", typed(U"\x1bxy"), {0, 255, 'y'}},
      {"Esc Esc", typed(U"\x1b\x1b"), {0, 255}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeAll(c.codes), c.bytes) << c.what;
}

}  // namespace
}  // namespace kelvoran
