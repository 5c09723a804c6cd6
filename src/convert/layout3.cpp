// The layout #3 converter: a verse line's first word (chapter:verse, copied unchanged) follows
// the book's header in the reference line. Reading and writing the long lines is left to
// long_line, the closing sequence to finish_conversion.
#include "convert/layout3.h"

#include <string>
#include <string_view>

#include "convert/finish_conversion.h"
#include "convert/job_files.h"
#include "convert/long_line.h"
#include "convert/txt_conversion.h"
#include "core/marker.h"
#include "core/program_state.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

// A reference word's first colon is not its last character: "1:1", "a:b" and ":1" pass, "1:"
// and "11" do not. The parts need not be numbers.
bool isReferenceWord(std::string_view word) {
  const size_t colon = word.find(':');
  return colon != std::string_view::npos && colon + 1 < word.size();
}

}  // namespace

void convertLayout3(ProgramState& s) {
  if (!startTxtConversion(s, "#3")) return;
  JobFiles& job = s.jobFiles;
  // A source whose first text line is not seen as a header gets references without a book part.
  String255 header;
  int32_t bookCount = 0;
  while (!job.sourceFile.eof()) {
    readNextTextLine(s);
    if (isMarkerLine(s.longLine.current())) {
      takeHeaderLine(s, header, bookCount);
      // The line after a header is a verse or text line whatever it holds, even another header.
      readNextTextLine(s);
    }
    const bool blankBehindWord = s.longLine.current().find(' ') != std::string::npos;
    cutFirstWord(s);
    if (isReferenceWord(s.firstToken)) {
      job.expFile.write(header);
      job.expFile.writeLine(s.firstToken);
    } else {
      // A continuation line goes out as it was read, its first word put back in front.
      job.expFile.write(s.firstToken);
      if (blankBehindWord) job.expFile.write(" ");
    }
    writeLongLine(s);
    if (s.longLine.lineOverflow) writeOverlongWarning(s, header.str() + s.firstToken.str());
    s.console.presentIfDue();
  }
  warnAboutEarlyCtrlZ(s);
  job.sourceFile.close();
  job.expFile.closeSynced();
  endConversion(s, bookCount);
}

}  // namespace kelvoran
