// Parsing the key notation, feeding its keys to the console, and the shots of the screen as
// text.
#include "platform/scripted.h"

#include <algorithm>
#include <map>

#include "platform/dos_codes.h"

namespace kelvoran {
namespace {

// Turns a key script into a flat list of numbers, deals them out one byte per nextByte call, and
// renders screens as text. Shot marks share the list with the keys, so takeShots has to consume
// them before a key is read, copying the screen last presented. When the list is used up, nextByte
// goes on with the repeat keys up to the limit, or throws with the screen's text in the message.
const std::map<std::string, std::vector<int>, std::less<>>& namedKeys() {
  static const std::map<std::string, std::vector<int>, std::less<>> keys = [] {
    std::map<std::string, std::vector<int>, std::less<>> m = {
        {"Enter", {dos::kEnter}},
        {"Esc", {dos::kEsc}},
        {"Bksp", {dos::kBackspace}},
        {"Tab", {dos::kTab}},
        {"Space", {dos::kSpace}},
        {"lt", {'<'}},
        {"Up", {dos::kExtended, dos::kUp}},
        {"Down", {dos::kExtended, dos::kDown}},
        {"Left", {dos::kExtended, dos::kLeft}},
        {"Right", {dos::kExtended, dos::kRight}},
        {"Home", {dos::kExtended, dos::kHome}},
        {"End", {dos::kExtended, dos::kEnd}},
        {"PgUp", {dos::kExtended, dos::kPgUp}},
        {"PgDn", {dos::kExtended, dos::kPgDn}},
        {"Ins", {dos::kExtended, dos::kIns}},
        {"Del", {dos::kExtended, dos::kDel}},
        {"Screen", {kSnapshot}}};
    for (int f = 1; f <= 10; ++f)
      m[std::string("F").append(std::to_string(f))] = {dos::kExtended, dos::functionKey(f)};
    return m;
  }();
  return keys;
}

}  // namespace

std::vector<int> parseKeyScript(std::string_view script) {
  std::vector<int> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\n' || c == '\r') continue;
    if (c != '<') {
      // The cast keeps bytes from 0x80 up positive; a signed char 0xFF would otherwise become -1,
      // which is kSnapshot.
      keys.push_back(static_cast<uint8_t>(c));
      continue;
    }
    const size_t close = script.find('>', i);
    if (close == std::string_view::npos)
      throw std::invalid_argument("unclosed < in key script at " + std::to_string(i));
    const std::string_view name = script.substr(i + 1, close - i - 1);
    if (name.size() == 3 && name[0] == 'x') {
      // The two characters after x are read as hexadecimal, so <x8E> gives 8 * 16 + 14 = 142.
      keys.push_back(std::stoi(std::string(name.substr(1)), nullptr, 16));
    } else {
      const auto found = namedKeys().find(name);
      if (found == namedKeys().end())
        throw std::invalid_argument("unknown key <" + std::string(name) + ">");
      keys.insert(keys.end(), found->second.begin(), found->second.end());
    }
    // Lands on the '>', which the loop's own increment then skips.
    i = close;
  }
  return keys;
}

std::string screenBlock(const ScreenBuffer& screen) {
  std::string out;
  for (int row = 1; row <= ScreenBuffer::kHeight; ++row) {
    std::string text = screen.rowText(row);
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    out += text + "\n";
  }
  for (int row = 1; row <= ScreenBuffer::kHeight; ++row)
    out += screen.rowForeground(row) + " " + screen.rowBackground(row) + "\n";
  const Window& window = screen.window();
  // Converts from window to screen coordinates: top 5 and cursor row 3 give screen row 7.
  const int row = std::clamp(window.top + screen.cursorRow() - 1, 1, ScreenBuffer::kHeight);
  const int col = std::clamp(window.left + screen.cursorCol() - 1, 1, ScreenBuffer::kWidth);
  out += "cursor " + std::to_string(row) + " " + std::to_string(col) + "\n";
  return out;
}

void ScriptedConsole::repeatWhenDone(std::string_view script, size_t limit) {
  repeat_ = parseKeyScript(script);
  // The repeat branch of nextByte takes no shots, so a mark left here would be delivered as key
  // byte 255.
  std::erase(repeat_, kSnapshot);
  limit_ = limit;
}

void ScriptedConsole::beforeKey(size_t n, std::function<void()> action) {
  actionAt_ = n;
  action_ = std::move(action);
}

void ScriptedConsole::present(const ScreenBuffer& screen) {
  ++presents_;
  last_ = screen;
}

void ScriptedConsole::takeShots() {
  while (next_ < keys_.size() && keys_[next_] == kSnapshot) {
    shots_.push_back(last_);
    ++next_;
  }
}

uint8_t ScriptedConsole::nextByte() {
  takeShots();
  int key = 0;
  if (next_ < keys_.size()) {
    // takeShots has just stepped over any marks, so this entry is a real key byte.
    key = keys_[next_++];
  } else if (repeat_.empty()) {
    throw ScriptExhausted("the key script ran out after " + std::to_string(next_) +
                          " keys while the program waits for a key; the screen:\n" + last_.text());
  } else if (delivered_ >= limit_) {
    // delivered_ includes the script's own keys: after a script of 10 key bytes, a limit of 15
    // allows 5 repeated ones.
    throw ScriptExhausted("the run does not end after " + std::to_string(delivered_) +
                          " keys; the screen:\n" + last_.text());
  } else {
    key = repeat_[repeatNext_];
    repeatNext_ = (repeatNext_ + 1) % repeat_.size();
  }
  // Counting comes before the comparison, so 1 means the first byte and the initial 0 never
  // matches. An extended key counts as two.
  if (++delivered_ == actionAt_ && action_) action_();
  return static_cast<uint8_t>(key);
}

size_t ScriptedConsole::keysLeft() const {
  size_t n = 0;
  for (size_t i = next_; i < keys_.size(); ++i)
    if (keys_[i] != kSnapshot) ++n;
  return n;
}

void ScriptedConsole::finish(const ScreenBuffer& screen) {
  // Must be set before takeShots, which copies last_. Marks behind a key that was never read are
  // not reached.
  last_ = screen;
  takeShots();
}

std::vector<std::string> ScriptedConsole::snapshots() const {
  std::vector<std::string> texts;
  texts.reserve(shots_.size());
  for (const ScreenBuffer& shot : shots_) texts.push_back(shot.text());
  return texts;
}

}  // namespace kelvoran
