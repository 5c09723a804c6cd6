// What the elements of an OSIS document tell the verse writer: verses (elements and
// milestones) and the book and chapter of their osisID, the chapter and book <div> starts, the
// text left out (notes, titles that are not canonical, speakers, headers, introductions,
// figures, readings), added stretches, boundaries that stand for a blank, and quotation markers.
// The parsing is the OSIS reader's; names and attributes come as the parser hands them over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

class VerseWriter;
enum class WaitingTitle;

// One document's reading. Attributes are the parser's list: name, value, ..., a null pointer.
class OsisReading {
 public:
  explicit OsisReading(VerseWriter& writer) : writer_(writer) {}

  void startElement(std::string_view name, const char** attributes);
  void endElement();
  void text(std::string_view text);
  bool versesMet() const { return versesMet_; }

 private:
  // What an element's end does, decided at its start.
  enum class End : uint8_t {
    Nothing,
    Blank,         // a boundary that stands for a blank
    Skip,          // the end of an element left out with its content
    SkipNote,      // the same for a note
    Added,         // an added stretch closes
    Verse,         // a verse element ends its verse
    Title,         // a canonical title outside a verse, which waits for the next verse
    TitleInVerse,  // a canonical title where it stands, followed by one blank
    Quote,         // a quotation writes its start's marker
    Book,          // a book's <div> ends its book
  };

  void startVerse(const char** attributes);
  void startChapter(const char** attributes);
  void startDiv(const char** attributes);
  void startTitle(const char** attributes);
  void startQuote(const char** attributes);
  void startNote(const char** attributes);
  void skip(End end) {
    ++skipDepth_;
    ends_.push_back(end);
  }
  // A verse's or a chapter's book and chapter become the current ones where they are not.
  void placeBook(std::string_view name);
  void placeChapter(int32_t chapter, WaitingTitle title);
  void blank(End end);

  VerseWriter& writer_;
  std::vector<End> ends_;
  std::vector<std::string> quoteMarkers_;  // of the open quotations that are elements
  int32_t skipDepth_ = 0;
  int32_t noteDepth_ = 0;
  std::string book_;  // the current book's name as written; empty when none is open
  int32_t chapter_ = 0;
  bool versesMet_ = false;
};

}  // namespace kelvoran
