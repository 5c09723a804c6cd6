// The character loop of the RTF converter, one function per kind of character: the dollar signs
// of entry markers, braces, and the backslash with its escapes, skipped groups and control runs.
// A source line end (CR LF, or a line feed alone as other systems write it) is never text.
#include "convert/rtf_text.h"

#include <string>
#include <string_view>

#include "convert/rtf_control.h"
#include "core/marker.h"
#include "core/program_state.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

constexpr int kNone = -1;
constexpr uint8_t kBlank = ' ';
// How often the loop lets the busy notice reach the screen, in characters.
constexpr uint32_t kPresentInterval = 64 * 1024;

bool isLetter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

int hexValue(uint8_t c) {
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return c <= 96 ? c - 48 : c - 87;
}

class TextConverter {
 public:
  explicit TextConverter(ProgramState& s)
      : s_(s), in_(s.jobFiles.sourceFile), out_(s.jobFiles.expFile) {}

  int32_t run() {
    uint32_t sincePresent = 0;
    for (;;) {
      int c = carried_;
      carried_ = kNone;
      if (c == kNone) {
        if (in_.eof()) break;
        if (atLineEnd()) {
          skipLineEnd();
          continue;
        }
        c = in_.readChar();
      }
      takeCharacter(static_cast<uint8_t>(c));
      if (++sincePresent == kPresentInterval) {
        sincePresent = 0;
        s_.console.presentIfDue();
      }
    }
    return markerCount_;
  }

 private:
  // Also true at the end of the text.
  bool atLineEnd() { return in_.eoln() || in_.peek() == TextFile::kLF; }

  void skipLineEnd() {
    if (in_.peek() == TextFile::kLF)
      in_.readChar();
    else
      in_.skipLine();
  }

  // The next character of the text without taking it; kNone at its end (the Ctrl-Z or the
  // physical end, which are never text).
  int peekText() { return in_.eof() ? kNone : in_.peek(); }
  int readText() { return in_.eof() ? kNone : in_.readChar(); }

  void takeCharacter(uint8_t c) {
    switch (c) {
      case '$':
        takeDollars();
        break;
      case '{':
        ++braceDepth_;
        break;
      case '}':
        --braceDepth_;
        out_.write(rtf_.pendingCode);
        rtf_.pendingCode.clear();
        break;
      case '\\':
        takeBackslash();
        break;
      default:
        if (rtf_.bodyStarted) out_.writeChar(static_cast<char>(c));
    }
  }

  // Three dollar signs are an entry marker; one or two dollar signs are written as they stand, and
  // the character that ended them is the loop's next one, text like any other.
  void takeDollars() {
    int count = 1;
    while (count < 3 && peekText() == '$') {
      in_.readChar();
      ++count;
    }
    if (count < 3) {
      out_.write(std::string_view("$$", count));
      return;
    }
    ++markerCount_;
    out_.write(kMarkerAndBlank);
    out_.write(std::to_string(markerCount_));
  }

  // Escapes are written whether or not the body has started.
  void takeBackslash() {
    const int d = readText();
    switch (d) {
      case kNone:
        break;
      case '\\':
      case '{':
      case '}':
        out_.writeChar(static_cast<char>(d));
        break;
      case '\'':
        takeHexEscape();
        break;
      case '*':
        rtf_.rtfWord.clear();
        skipStarredGroup();
        break;
      default:
        collectControlRun(static_cast<uint8_t>(d));
        applyControlRun(s_, rtf_);
    }
  }

  // A Ctrl-Z would end the EXP file's text for every later reader, so \'1a writes nothing.
  void takeHexEscape() {
    const int first = readText();
    const int second = readText();
    if (second == kNone) return;
    const uint8_t c = decodeHexPair(static_cast<uint8_t>(first), static_cast<uint8_t>(second));
    if (c != TextFile::kCtrlZ) out_.writeChar(static_cast<char>(c));
  }

  void skipStarredGroup() {
    skipGroup(s_, braceDepth_);
    --braceDepth_;
  }

  // Where the run stands: in a control word's letters, in its number (after digits or a "-"
  // that a digit follows), or behind a skipped group.
  enum class RunPart { Letters, Number, Skipped };

  // A run is control words joined by backslashes, ended by a blank (kept in the run), by the
  // source line's end, or in front of the first character that cannot continue it: that
  // character is left for the loop (text, a brace with its pending code, an escape).
  void collectControlRun(uint8_t d) {
    String255& word = rtf_.rtfWord;
    const char start[] = {'\\', static_cast<char>(d)};
    word = std::string_view(start, sizeof start);
    if (!isLetter(d)) return;  // a control symbol ends right behind its character
    RunPart part = RunPart::Letters;
    while (!atLineEnd()) {
      const int c = in_.peek();
      if ((part == RunPart::Letters && isLetter(c)) || (part != RunPart::Skipped && isDigit(c))) {
        if (isDigit(c)) part = RunPart::Number;
        appendRead(word);
      } else if (part == RunPart::Letters && c == '-') {
        in_.readChar();
        if (!isDigit(peekText())) {
          carried_ = '-';
          return;
        }
        word += "-";
        part = RunPart::Number;
      } else if (c == kBlank) {
        appendRead(word);
        return;
      } else if (c == '\\') {
        in_.readChar();
        const int next = peekText();
        if (isLetter(next)) {
          word += "\\";
          appendRead(word);
          part = RunPart::Letters;
        } else if (next == '*') {
          in_.readChar();
          skipStarredGroup();
          part = RunPart::Skipped;
        } else {
          carried_ = '\\';
          return;
        }
      } else {
        return;
      }
    }
  }

  void appendRead(String255& word) {
    const char c = static_cast<char>(in_.readChar());
    word += std::string_view(&c, 1);
  }

  ProgramState& s_;
  RtfState rtf_;
  TextFile& in_;
  TextFile& out_;
  int32_t braceDepth_ = 0;
  int32_t markerCount_ = 0;
  // A character the control run read but could not take: the loop's next character.
  int carried_ = kNone;
};

}  // namespace

int32_t convertRtfText(ProgramState& s) {
  return TextConverter(s).run();
}

void skipGroup(ProgramState& s, int32_t depth) {
  TextFile& in = s.jobFiles.sourceFile;
  int32_t level = depth + 1;
  while (level != depth) {
    const std::string_view text = in.available();
    if (text.empty()) return;
    size_t taken = 0;
    for (; taken < text.size() && level != depth; ++taken) {
      const auto c = static_cast<uint8_t>(text[taken]);
      if (c == TextFile::kCtrlZ) {
        in.consume(taken);
        return;
      }
      if (c == '{') ++level;
      if (c == '}') --level;
    }
    in.consume(taken);
  }
}

uint8_t decodeHexPair(uint8_t first, uint8_t second) {
  return static_cast<uint8_t>(16 * hexValue(first) + hexValue(second));
}

}  // namespace kelvoran
