// The verse writer: the back end of the published-text readers (USFM, OSIS). A reader tells it
// what it meets in file order (books, chapters, verses, text, added stretches, canonical titles,
// notes and unknown markers) and the writer makes the EXP file's reference lines and verse texts
// with the blank and brace rules, every warning with its place, the counts and the closing lines.
// Reading the source and telling its markup apart is the readers'.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvoran {

struct ProgramState;
class TextFile;

enum class NoteKind { Footnote, CrossReference };

// A chapter that starts with a canonical title waiting: the title belongs to the chapter before
// (a chapter marker of the source), or to the verse that starts this chapter (its reference).
enum class WaitingTitle { Dropped, Kept };

// A book as a source holds it: its name as written, its place in the book table (0: none) and
// the verses met in it.
struct BookMet {
  std::string name;
  int book = 0;
  int32_t verses = 0;
};

// What the writer does with the books of the file being read.
enum class FilePass {
  WriteAll,       // every book with a place is written, in the order of the file
  Scan,           // nothing is written: the books are listed (booksMet) with their verses
  WriteSelected,  // only the book at the selected position of the file is written
};

class VerseWriter {
 public:
  // exp is open for writing, and the job's logs are open.
  VerseWriter(ProgramState& s, TextFile& exp);

  // A file begins (its books are numbered from position 0 on) and ends; endFile ends the verse
  // and the book still open.
  void startFile(FilePass pass, int selected = -1);
  void endFile();

  // The events of a source, in file order. Every start ends what it starts anew: startBook the
  // verse, the chapter and the book before; startChapter the verse (and, unless the chapter is
  // the one of the verse that comes next, drops a canonical title waiting for a verse, with the
  // warning for text outside a verse); startVerse the verse before.
  void startBook(std::string_view name, int book);
  void startChapter(int32_t chapter, WaitingTitle title = WaitingTitle::Dropped);
  // lastChapter and lastVerse: the end of a bridge (lastChapter 0: the chapter of the verse);
  // lastVerse 0: no bridge.
  void startVerse(int32_t verse, int32_t lastChapter = 0, int32_t lastVerse = 0);
  void endVerse();
  // Ends the verse, the chapter and the book that is open, as the next startBook would (a book
  // left out is warned about here); nothing when no book is open. For a source whose books have
  // ends of their own, such as OSIS's book <div>s.
  void endBook();
  // Text bytes as they stand: every run of blanks, tabs, carriage returns and line feeds is one
  // blank. Text outside a verse (and outside a canonical title) is not converted: its warning.
  void addText(std::string_view text);
  void addBlank();
  // An added stretch: "{" the text "}"; one left open at the verse's end is closed there with
  // its warning (one for any number of open stretches).
  void openAdded();
  void closeAdded();
  // Text between these goes in front of the next verse of its chapter, joined with one blank.
  void startTitle();
  void endTitle();
  void countNote(NoteKind kind);
  void countUnknownMarker(std::string_view name);

  // A warning of the reader's own, counted: " " + place() + rest (or chapterPlace()).
  void warnAtPlace(std::string_view rest);
  void warnAtChapter(std::string_view rest);
  // A notice about the file as a whole (lines before the first book), uncounted: written in
  // the WriteAll and Scan passes only, so that it stands once per file.
  void fileNotice(std::string_view line);

  // REF: the book's abbreviation (its name as written when it has no place), the chapter and
  // the verse before in that chapter (0 when none): "Ps 119:0". chapterPlace: "Ps 119".
  std::string place() const;
  std::string chapterPlace() const;
  bool inVerse() const { return verseOpen_; }
  // The current book is being written: its warnings and counts are the job's.
  bool writing() const { return writing_; }
  // Nothing of the current book is written, nor are its verses counted for a warning: a reader
  // may pass over everything in it up to the next book.
  bool bookPassedOver() const {
    return bookOpen_ && !writing_ &&
           (pass_ == FilePass::WriteSelected || booksMet_.back().book != 0);
  }
  // In the WriteSelected pass, once a book after the selected one has started: nothing more of
  // the file will be written, so a reader may stop (the Scan pass has read it all).
  bool selectedBookPassed() const {
    return pass_ == FilePass::WriteSelected && position_ > selected_;
  }

  // The closing lines of the job, once, after the last file: the unknown-marker lines, then
  // the notes line.
  void writeClosingLines();

  const std::vector<BookMet>& booksMet() const { return booksMet_; }
  int32_t booksWritten() const { return booksWritten_; }
  int32_t versesWritten() const { return versesWritten_; }

 private:
  void finishBook();
  void dropTitle();
  void finishVerseText();
  void putChar(char c);
  void putVisible(std::string_view run);
  void warnOutsideVerse();
  void startReferences();
  void writeReference(int32_t verse);

  ProgramState& s_;
  TextFile& exp_;
  FilePass pass_ = FilePass::WriteAll;
  int selected_ = -1;
  int position_ = -1;
  bool bookOpen_ = false;
  bool writing_ = false;
  std::string abbrev_;
  std::string bookName_;
  int32_t chapter_ = 0;
  int32_t verse_ = 0;
  bool chapterSeen_ = false;
  bool verseOpen_ = false;
  bool outsideWarned_ = false;
  // The verse text as it goes out: a blank waits until visible text follows it, an opening
  // brace until its stretch holds text.
  bool textStarted_ = false;
  bool blankPending_ = false;
  int32_t bracesPending_ = 0;
  int32_t addedOpen_ = 0;
  int64_t textLength_ = 0;
  bool inTitle_ = false;
  bool titleBlank_ = false;
  std::string title_;
  std::string reference_;  // the start of the chapter's reference lines, up to the verse
  std::vector<BookMet> booksMet_;
  std::vector<std::pair<std::string, int32_t>> unknown_;
  std::unordered_map<std::string, size_t> unknownIndex_;
  int32_t footnotes_ = 0;
  int32_t crossReferences_ = 0;
  int32_t booksWritten_ = 0;
  int32_t versesWritten_ = 0;
};

}  // namespace kelvoran
