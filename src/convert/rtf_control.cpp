// The table of control words and the style codes, tested against the run in the table's order.
#include "convert/rtf_control.h"

#include <array>
#include <string_view>

#include "core/program_state.h"

namespace kelvoran {
namespace {

constexpr std::string_view kBoldCode = "\\\\";
constexpr std::string_view kItalicCode = "\\@";
constexpr std::string_view kUnderlineCode = "\\%";
constexpr std::string_view kBoldUnderlineCode = "\\_";
constexpr std::string_view kBoldItalicCode = "\\^";
constexpr std::string_view kItalicUnderlineCode = "\\~";
constexpr std::string_view kSize20Code = "\\!";
constexpr std::string_view kSize28Code = "\\$";
constexpr std::string_view kFont0Code = "\\+";
constexpr std::string_view kFont1Code = "\\=";
constexpr std::string_view kFont2Code = "\\-";

void writePendingCode(ProgramState& s) {
  s.jobFiles.expFile.write(s.pendingCode);
  s.pendingCode.clear();
}

// A paragraph or section word: in the body it closes the current formatting (with a line end
// for a paragraph), before the body it starts the body.
void startOrCloseFormatting(ProgramState& s, bool lineEnd) {
  if (s.bodyStarted) {
    writePendingCode(s);
    if (lineEnd) s.jobFiles.expFile.writeLineEnd();
  } else {
    s.bodyStarted = true;
    s.pendingCode.clear();
  }
}

// A size or font word in the body: the formatting before it ends, its own code opens, and
// closing is what the next brace will write.
void switchCode(ProgramState& s, std::string_view code, std::string_view closing) {
  writePendingCode(s);
  s.jobFiles.expFile.write(code);
  s.pendingCode = closing;
}

// Each code replaces the pending one without writing it: a run naming all three styles writes
// the three pair codes in a row and leaves the last pending.
void writeStyleCodes(ProgramState& s) {
  const bool bold = s.boldOn, italic = s.italicOn, underline = s.underlineOn;
  const struct {
    bool holds;
    std::string_view code;
  } styles[] = {
      {bold && !underline && !italic, kBoldCode},
      {underline && !bold && !italic, kUnderlineCode},
      {italic && !underline && !bold, kItalicCode},
      {bold && underline, kBoldUnderlineCode},
      {italic && bold, kBoldItalicCode},
      {italic && underline, kItalicUnderlineCode},
  };
  for (const auto& style : styles) {
    if (!style.holds) continue;
    s.pendingCode = style.code;
    s.jobFiles.expFile.write(style.code);
  }
}

// The control words of a run. Every word sought begins with a backslash, so it occurs where one
// of the run's backslashes begins it: the backslashes are found once, not searched for again by
// each of the words.
class RunWords {
 public:
  explicit RunWords(std::string_view run) : run_(run) {
    for (size_t at = 0; at < run.size() && count_ < marks_.size(); ++at)
      if (run[at] == '\\') marks_[count_++] = at;
  }
  bool holds(std::string_view word) const {
    for (size_t i = 0; i < count_; ++i)
      if (run_.substr(marks_[i], word.size()) == word) return true;
    return false;
  }

 private:
  std::string_view run_;
  std::array<size_t, String255::kCapacity> marks_;
  size_t count_ = 0;
};

// The words that end formatting, a paragraph, a line or a section, in the table's order.
void applyBreakWords(ProgramState& s, const RunWords& words) {
  const auto holds = [&words](std::string_view word) { return words.holds(word); };
  if (holds("\\plain ")) writePendingCode(s);
  if (holds("\\pard ")) startOrCloseFormatting(s, true);
  if (holds("\\pard\\")) startOrCloseFormatting(s, true);
  if (holds("\\par ")) {
    if (s.bodyStarted)
      s.jobFiles.expFile.writeLineEnd();
    else
      s.bodyStarted = true;
  }
  if (holds("\\line ")) s.jobFiles.expFile.writeLineEnd();
  if (holds("\\sectd ")) startOrCloseFormatting(s, false);
  if (holds("\\sectd\\")) startOrCloseFormatting(s, false);
}

}  // namespace

void applyControlRun(ProgramState& s) {
  const RunWords words(s.rtfWord);
  const auto holds = [&words](std::string_view word) { return words.holds(word); };
  s.boldOn = holds("\\b\\") || holds("\\b ");
  s.underlineOn = holds("\\ul\\") || holds("\\ul ");
  s.italicOn = holds("\\i\\") || holds("\\i ");

  applyBreakWords(s, words);

  bool sizeOrFont = false;
  const auto sizeOrFontWord = [&](std::string_view word, std::string_view code,
                                  std::string_view closing) {
    if (!s.bodyStarted || !holds(word)) return false;
    switchCode(s, code, closing);
    sizeOrFont = true;
    return true;
  };
  // Font 0 is the plain font: it has nothing to close and lets the style codes follow. Its code
  // is written only where font 1 or 2 wrote theirs since the body started or the last font 0:
  // writers that set font 0 at every paragraph would otherwise put it in front of every line,
  // entry markers included.
  const auto fontZeroWord = [&](std::string_view word) {
    if (!s.bodyStarted || !holds(word)) return;
    writePendingCode(s);
    if (s.otherFontWritten) s.jobFiles.expFile.write(kFont0Code);
    s.otherFontWritten = false;
  };
  sizeOrFontWord("\\fs20 ", kSize20Code, kSize20Code);
  sizeOrFontWord("\\fs20\\", kSize20Code, kSize20Code);
  sizeOrFontWord("\\fs28 ", kSize28Code, kSize28Code);
  sizeOrFontWord("\\fs28\\", kSize28Code, kSize28Code);
  fontZeroWord("\\f0\\");
  fontZeroWord("\\f0 ");
  for (const std::string_view word : {"\\f1\\", "\\f1 "})
    if (sizeOrFontWord(word, kFont1Code, kFont0Code)) s.otherFontWritten = true;
  for (const std::string_view word : {"\\f2\\", "\\f2 "})
    if (sizeOrFontWord(word, kFont2Code, kFont0Code)) s.otherFontWritten = true;
  if (!sizeOrFont) writeStyleCodes(s);
}

}  // namespace kelvoran
