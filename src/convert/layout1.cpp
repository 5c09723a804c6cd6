// The layout #1 converter: every verse line's number becomes a reference line made of the
// book's header, the counted chapter and the verse number; the usual line goes over from buffer
// to buffer. Reading and writing the long lines is left to long_line, the closing sequence to
// finish_conversion.
#include "convert/layout1.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "convert/finish_conversion.h"
#include "convert/job_files.h"
#include "convert/long_line.h"
#include "convert/txt_conversion.h"
#include "core/marker.h"
#include "core/parse_number.h"
#include "core/program_state.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

// The verse number of a first word, as parseNumber reads it. A word that begins with a letter or
// a mark other than a sign or "$", as the first word of a continuation line does, is no number;
// a word of up to nine decimal digits, the usual verse number, is read at once since it can be
// nothing else.
bool mayBeginNumber(char first) {
  return (first >= '0' && first <= '9') || first == ' ' || first == '+' || first == '-' ||
         first == '$';
}

std::optional<int32_t> verseNumber(std::string_view word) {
  if (word.empty() || !mayBeginNumber(word[0])) return std::nullopt;
  if (word.size() > 9) return parseNumber(word);
  int32_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return parseNumber(word);
    value = value * 10 + (c - '0');
  }
  return value;
}

// The usual line's verse number, if any, and the text that goes out behind its reference. The
// usual verse line, a number of up to nine digits and a blank in front of its text, is taken in
// one look at the digits; a line that no number can begin goes out whole at once.
struct UsualLine {
  std::optional<int32_t> number;
  std::string_view text;
};

UsualLine splitUsualLine(std::string_view line) {
  constexpr size_t kDigits = 9;
  int32_t number = 0;
  size_t at = 0;
  for (; at < line.size() && at < kDigits && line[at] >= '0' && line[at] <= '9'; ++at)
    number = number * 10 + (line[at] - '0');
  if (at > 0 && at < line.size() && line[at] == ' ') return {number, line.substr(at + 1)};
  if (!mayBeginNumber(line[0])) return {std::nullopt, line};  // a continuation line
  const FirstWord first = splitFirstWord(line);
  const std::optional<int32_t> verse = verseNumber(first.word);
  return {verse, verse ? first.rest : line};
}

// The references of one chapter: the header, the chapter and ":" are set once, and each verse
// number goes behind them. Built in place: the longest header and two 32-bit numbers with their
// signs fit, with a line end.
class ChapterReferences {
 public:
  void start(const String255& header, int32_t chapter) {
    std::memcpy(text_, header.str().data(), header.size());
    char* end = std::to_chars(text_ + header.size(), text_ + sizeof text_, chapter).ptr;
    *end++ = ':';
    prefix_ = static_cast<size_t>(end - text_);
  }
  std::string_view text(int32_t verse) {
    length_ = static_cast<size_t>(std::to_chars(text_ + prefix_, text_ + sizeof text_, verse).ptr -
                                  text_);
    return {text_, length_};
  }
  // The reference followed by a line end, to go out in one write.
  std::string_view line(int32_t verse) {
    text(verse);
    text_[length_] = '\r';
    text_[length_ + 1] = '\n';
    return {text_, length_ + 2};
  }

 private:
  static constexpr size_t kNumberChars = 11;  // a 32-bit number with its sign
  char text_[String255::kCapacity + 2 * kNumberChars + 1 + 2];
  size_t prefix_ = 0;
  size_t length_ = 0;
};

}  // namespace

void convertLayout1(ProgramState& s) {
  if (!startTxtConversion(s, "#1")) return;
  JobFiles& job = s.jobFiles;
  // A source whose first text line is not seen as a header gets references without a book part.
  String255 header;
  int32_t bookCount = 0;
  int32_t chapter = 0;
  ChapterReferences references;
  references.start(header, chapter);
  // A verse line's number becomes its reference line; the verse text follows.
  auto writeReference = [&](int32_t verse) {
    if (verse == 1) references.start(header, ++chapter);
    job.expFile.write(references.line(verse));
  };
  while (!job.sourceFile.eof()) {
    const std::string_view usual = peekSourceLine(s);
    if (!usual.empty() && usual[0] != ' ' && !isMarkerLine(usual)) {
      // The usual verse or text line, which readNextTextLine would give as it stands, goes from
      // the source's buffer to the EXP file without the long line.
      const UsualLine line = splitUsualLine(usual);
      if (line.number) writeReference(*line.number);
      job.expFile.writeLine(line.text);
      passSourceLine(s, usual);
    } else {
      readNextTextLine(s);
      if (isMarkerLine(s.longLine.current())) {
        takeHeaderLine(s, header, bookCount);
        chapter = 0;
        references.start(header, chapter);
        // The line after a header is a verse or text line whatever it holds, even another header.
        readNextTextLine(s);
      }
      takeFirstWord(s);
      const std::optional<int32_t> number = verseNumber(s.firstToken);
      const int32_t verse = number.value_or(0);
      if (number) {
        writeReference(verse);
        writeLongLineWithoutFirstWord(s);  // the verse number leaves the line
      } else {
        writeLongLine(s);
      }
      if (s.longLine.lineOverflow) writeOverlongWarning(s, references.text(verse));
    }
    s.console.presentIfDue();
  }
  warnAboutEarlyCtrlZ(s);
  job.sourceFile.close();
  job.expFile.closeSynced();
  endConversion(s, bookCount);
}

}  // namespace kelvoran
