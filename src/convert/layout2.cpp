// The layout #2 converter: every source line is the next verse of the books the user chose in
// the book range menu; chapters and books advance by the verse table and the book table, and
// the end of the text is compared with the end of the table. The menu, the long lines and the
// closing sequence are left to book_range, long_line and finish_conversion.
#include "convert/layout2.h"

#include <string>

#include "convert/finish_conversion.h"
#include "convert/job_files.h"
#include "convert/long_line.h"
#include "convert/txt_conversion.h"
#include "core/marker.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "core/short_string.h"
#include "data/book_range.h"

namespace kelvoran {
namespace {

constexpr size_t kLeftOverLineCapacity = String255::kCapacity;

struct Position {
  int32_t book = 0;
  int32_t chapter = 1;
  int32_t verse = 1;
  int32_t versesInChapter = 0;
  int32_t lastVerse = 0;
  // While a part's first chapter runs, its own count; after that, the count of the chapter
  // completed last, so that a text ending in a chapter is measured against the one before it.
  int32_t checkLimit = 0;
  int32_t bookCount = 0;
};

std::string referenceOf(const ProgramState& s, const Position& at) {
  return std::string(s.books.at(at.book, s.tableChoice).abbrev.view()) + " " +
         std::to_string(at.chapter) + ":" + std::to_string(at.verse);
}

void advance(ProgramState& s, Position& at) {
  at.lastVerse = at.verse;
  ++at.verse;
  if (at.verse <= at.versesInChapter) return;
  at.verse = 1;
  at.checkLimit = at.versesInChapter;
  at.versesInChapter = readVerseRecord(s);
  ++at.chapter;
  if (at.chapter <= s.books.at(at.book, s.tableChoice).chapterCount) return;
  clearStatusArea(s);
  writeMessage(s, msg::kStatus);
  writeNumber(s, at.book);
  writeMessage(s, msg::kDoneConverting);
  at.chapter = 1;
  ++at.book;
  ++at.bookCount;
}

// The verse records of books 40 to 56, the last one read kept. A count from the book table may
// be far beyond the verse table: at its end every further record would read as 0, so the skip
// ends there with that result.
void skipApocryphaRecords(ProgramState& s, Position& at) {
  for (int32_t book = kFirstApocryphaBook; book <= kLastApocryphaBook; ++book)
    for (int32_t chapter = 1; chapter <= s.books.at(book, s.tableChoice).chapterCount; ++chapter) {
      if (s.verseTable.eof()) {
        at.versesInChapter = 0;
        return;
      }
      at.versesInChapter = readVerseRecord(s);
    }
}

// Every source line is a verse, an empty one too.
void convertPart(ProgramState& s, Position& at, int32_t lastBook) {
  JobFiles& job = s.jobFiles;
  while (!job.sourceFile.eof() && at.book <= lastBook) {
    readCountedLine(s);
    job.expFile.write(kMarkerAndBlank);
    job.expFile.write(s.books.at(at.book, s.tableChoice).abbrev);
    job.expFile.write(" ");
    writeDecimal(job.expFile, at.chapter);
    job.expFile.write(":");
    writeDecimal(job.expFile, at.verse);
    job.expFile.writeLineEnd();
    if (s.longLine.lineOverflow) writeOverlongWarning(s, referenceOf(s, at));
    writeLongLine(s);
    advance(s, at);
    s.console.presentIfDue();
  }
}

// Lines holding only blanks are not left-over text.
bool hasLeftOverText(ProgramState& s) {
  TextFile& source = s.jobFiles.sourceFile;
  while (!source.eof()) {
    source.readLine(s.longLine.current(), kLeftOverLineCapacity);
    stripLeadingBlanks(s);
    if (!s.longLine.current().empty()) return true;
  }
  return false;
}

// One warning of two lines; the second is advice.
void warnAboutLength(ProgramState& s, int message) {
  writeJobWarning(s, s.msg(message));
  writeJobWarning(s, s.msg(msg::kCheckTableFiles), false);
}

}  // namespace

void convertLayout2(ProgramState& s) {
  JobFiles& job = s.jobFiles;
  chooseBookRange(s);
  if (s.job.tableError) {
    // The job is abandoned; no file stays open into the next one.
    job.sourceFile.close();
    s.verseTable.close();
    return;
  }
  if (s.job.rangeQuit) {
    job.sourceFile.close();
    return;
  }
  if (!startTxtConversion(s, "#2")) {
    s.verseTable.close();
    return;
  }
  Position at;
  at.versesInChapter = readVerseRecord(s);
  at.checkLimit = at.versesInChapter;
  at.book = s.bookRange.firstBook;
  convertPart(s, at, s.bookRange.lastBook);
  if (s.bookRange.secondFirst != 0) {
    // The first part has already read the record of book 40's first chapter, so this pass ends
    // on the first chapter of the book after 56.
    skipApocryphaRecords(s, at);
    at.book = s.bookRange.secondFirst;
    at.chapter = 1;
    at.verse = 1;
    at.checkLimit = at.versesInChapter;
    convertPart(s, at, s.bookRange.secondLast);
  }
  const bool leftOver = hasLeftOverText(s);
  if (leftOver) {
    warnAboutLength(s, msg::kTextGoesOn);
  } else if (at.lastVerse < at.checkLimit) {
    warnAboutLength(s, msg::kTextEndedEarly);
  }
  warnAboutEarlyCtrlZ(s);
  job.sourceFile.close();
  job.expFile.closeSynced();
  s.verseTable.close();
  endConversion(s, at.bookCount, false);
}

}  // namespace kelvoran
