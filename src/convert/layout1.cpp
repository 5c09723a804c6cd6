// The layout #1 converter: every verse line's number becomes a reference line made of the
// book's header, the counted chapter and the verse number. Reading and writing the long lines
// is left to long_line, the closing sequence and the check pass to finishConversion.
#include "convert/layout1.h"

#include <optional>
#include <string>

#include "app/parse_number.h"
#include "app/program_state.h"
#include "convert/finish_conversion.h"
#include "convert/job_files.h"
#include "convert/long_line.h"
#include "convert/txt_conversion.h"

namespace kelvoran {
namespace {

void writeReferenceLine(TextFile& exp, const String255& header, int32_t chapter, int32_t verse) {
  exp.write(header);
  writeDecimal(exp, chapter);
  exp.write(":");
  writeDecimal(exp, verse);
  exp.writeLineEnd();
}

}  // namespace

void convertLayout1(ProgramState& s) {
  if (!startTxtConversion(s, "#1")) return;
  JobFiles& job = s.jobFiles;
  // A source whose first text line is not seen as a header gets references without a book part.
  String255 header;
  int32_t bookCount = 0;
  int32_t chapter = 0;
  while (!job.sourceFile.eof()) {
    readNextTextLine(s);
    if (isHeaderLine(s.longLine.current())) {
      takeHeaderLine(s, header, bookCount);
      chapter = 0;
      // The line after a header is a verse or text line whatever it holds, even another header.
      readNextTextLine(s);
    }
    takeFirstWord(s);
    const std::optional<int32_t> number = parseNumber(s.firstToken);
    const int32_t verse = number.value_or(0);
    if (number) {
      dropFirstWord(s);
      if (verse == 1) ++chapter;
      writeReferenceLine(job.expFile, header, chapter, verse);
    }
    writeLongLine(s);
    if (s.longLine.lineOverflow)
      writeOverlongWarning(s, header.str() + std::to_string(chapter) + ":" + std::to_string(verse));
    s.console.presentIfDue();
  }
  job.sourceFile.close();
  job.expFile.close();
  finishConversion(s, bookCount);
}

}  // namespace kelvoran
