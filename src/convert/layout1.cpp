// The layout #1 converter: every verse line's number becomes a reference line made of the
// book's header, the counted chapter and the verse number; the usual line goes over from buffer
// to buffer. Reading and writing the long lines is left to long_line, the closing sequence and
// the check pass to finishConversion.
#include "convert/layout1.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "app/parse_number.h"
#include "app/program_state.h"
#include "convert/finish_conversion.h"
#include "convert/job_files.h"
#include "convert/long_line.h"
#include "convert/txt_conversion.h"

namespace kelvoran {
namespace {

// The verse number of a first word, as parseNumber reads it; a word of up to nine decimal digits,
// the usual verse number, is read at once since it can be nothing else.
std::optional<int32_t> verseNumber(std::string_view word) {
  if (word.empty() || word.size() > 9) return parseNumber(word);
  int32_t value = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') return parseNumber(word);
    value = value * 10 + (c - '0');
  }
  return value;
}

// A reference as the header, the chapter, ":" and the verse, built on the stack: the longest
// header and two 32-bit numbers with their signs fit.
class Reference {
 public:
  Reference(const String255& header, int32_t chapter, int32_t verse) {
    std::memcpy(text_, header.str().data(), header.size());
    char* end = text_ + header.size();
    end = std::to_chars(end, text_ + sizeof text_, chapter).ptr;
    *end++ = ':';
    length_ = static_cast<size_t>(std::to_chars(end, text_ + sizeof text_, verse).ptr - text_);
  }
  std::string_view text() const { return {text_, length_}; }
  // The reference followed by a line end, to go out in one write.
  std::string_view line() {
    text_[length_] = '\r';
    text_[length_ + 1] = '\n';
    return {text_, length_ + 2};
  }

 private:
  char text_[String255::kCapacity + 2 * 11 + 1 + 2];
  size_t length_;
};

}  // namespace

void convertLayout1(ProgramState& s) {
  if (!startTxtConversion(s, "#1")) return;
  JobFiles& job = s.jobFiles;
  // A source whose first text line is not seen as a header gets references without a book part.
  String255 header;
  int32_t bookCount = 0;
  int32_t chapter = 0;
  // A verse line's number becomes its reference line; the verse text follows.
  auto writeReference = [&](int32_t verse) {
    if (verse == 1) ++chapter;
    job.expFile.write(Reference(header, chapter, verse).line());
  };
  while (!job.sourceFile.eof()) {
    const std::string_view usual = peekSourceLine(s);
    if (!usual.empty() && usual[0] != ' ' && !isHeaderLine(usual)) {
      // The usual verse or text line, which readNextTextLine would give as it stands, goes from
      // the source's buffer to the EXP file without the long line.
      const std::optional<int32_t> number = verseNumber(firstWord(usual));
      if (number) writeReference(*number);
      job.expFile.writeLine(number ? afterFirstWord(usual) : usual);
      passSourceLine(s, usual);
    } else {
      readNextTextLine(s);
      if (isHeaderLine(s.longLine.current())) {
        takeHeaderLine(s, header, bookCount);
        chapter = 0;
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
      if (s.longLine.lineOverflow)
        writeOverlongWarning(s, Reference(header, chapter, verse).text());
    }
    s.console.presentIfDue();
  }
  job.sourceFile.close();
  job.expFile.close();
  finishConversion(s, bookCount);
}

}  // namespace kelvoran
