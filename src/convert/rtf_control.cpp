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

void writePendingCode(ProgramState& s, RtfState& rtf) {
  s.jobFiles.expFile.write(rtf.pendingCode);
  rtf.pendingCode.clear();
}

// A paragraph or section word: in the body it closes the current formatting (with a line end
// for a paragraph), before the body it starts the body.
void startOrCloseFormatting(ProgramState& s, RtfState& rtf, bool lineEnd) {
  if (rtf.bodyStarted) {
    writePendingCode(s, rtf);
    if (lineEnd) s.jobFiles.expFile.writeLineEnd();
  } else {
    rtf.bodyStarted = true;
    rtf.pendingCode.clear();
  }
}

// A size or font word in the body: the formatting before it ends, its own code opens, and
// closing is what the next brace will write.
void switchCode(ProgramState& s, RtfState& rtf, std::string_view code, std::string_view closing) {
  writePendingCode(s, rtf);
  s.jobFiles.expFile.write(code);
  rtf.pendingCode = closing;
}

// Each code replaces the pending one without writing it: a run naming all three styles writes
// the three pair codes in a row and leaves the last pending.
void writeStyleCodes(ProgramState& s, RtfState& rtf) {
  const bool bold = rtf.boldOn, italic = rtf.italicOn, underline = rtf.underlineOn;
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
    rtf.pendingCode = style.code;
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
void applyBreakWords(ProgramState& s, RtfState& rtf, const RunWords& words) {
  const auto holds = [&words](std::string_view word) { return words.holds(word); };
  if (holds("\\plain ")) writePendingCode(s, rtf);
  if (holds("\\pard ")) startOrCloseFormatting(s, rtf, true);
  if (holds("\\pard\\")) startOrCloseFormatting(s, rtf, true);
  if (holds("\\par ")) {
    if (rtf.bodyStarted)
      s.jobFiles.expFile.writeLineEnd();
    else
      rtf.bodyStarted = true;
  }
  if (holds("\\line ")) s.jobFiles.expFile.writeLineEnd();
  if (holds("\\sectd ")) startOrCloseFormatting(s, rtf, false);
  if (holds("\\sectd\\")) startOrCloseFormatting(s, rtf, false);
}

}  // namespace

void applyControlRun(ProgramState& s, RtfState& rtf) {
  const RunWords words(rtf.rtfWord);
  const auto holds = [&words](std::string_view word) { return words.holds(word); };
  rtf.boldOn = holds("\\b\\") || holds("\\b ");
  rtf.underlineOn = holds("\\ul\\") || holds("\\ul ");
  rtf.italicOn = holds("\\i\\") || holds("\\i ");

  applyBreakWords(s, rtf, words);

  bool sizeOrFont = false;
  const auto sizeOrFontWord = [&](std::string_view word, std::string_view code,
                                  std::string_view closing) {
    if (!rtf.bodyStarted || !holds(word)) return false;
    switchCode(s, rtf, code, closing);
    sizeOrFont = true;
    return true;
  };
  // Font 0 is the plain font: it has nothing to close and lets the style codes follow. Its code
  // is written only where font 1 or 2 wrote theirs since the body started or the last font 0:
  // writers that set font 0 at every paragraph would otherwise put it in front of every line,
  // entry markers included.
  const auto fontZeroWord = [&](std::string_view word) {
    if (!rtf.bodyStarted || !holds(word)) return;
    writePendingCode(s, rtf);
    if (rtf.otherFontWritten) s.jobFiles.expFile.write(kFont0Code);
    rtf.otherFontWritten = false;
  };
  sizeOrFontWord("\\fs20 ", kSize20Code, kSize20Code);
  sizeOrFontWord("\\fs20\\", kSize20Code, kSize20Code);
  sizeOrFontWord("\\fs28 ", kSize28Code, kSize28Code);
  sizeOrFontWord("\\fs28\\", kSize28Code, kSize28Code);
  fontZeroWord("\\f0\\");
  fontZeroWord("\\f0 ");
  for (const std::string_view word : {"\\f1\\", "\\f1 "})
    if (sizeOrFontWord(word, kFont1Code, kFont0Code)) rtf.otherFontWritten = true;
  for (const std::string_view word : {"\\f2\\", "\\f2 "})
    if (sizeOrFontWord(word, kFont2Code, kFont0Code)) rtf.otherFontWritten = true;
  if (!sizeOrFont) writeStyleCodes(s, rtf);
}

}  // namespace kelvoran
