// The elements of an OSIS document and what each does: its start decides, and pushes on a stack
// what its end does, so memory grows with the depth of the elements, never with the document.
#include "convert/osis_elements.h"

#include "convert/book_codes.h"
#include "convert/osis_reference.h"
#include "convert/verse_writer.h"

namespace kelvoran {
namespace {

// Whether the parser's name (ended by a zero byte) is the name: decided at the first character
// that differs, without measuring it first, since elements are looked at for every tag.
bool isName(const char* given, std::string_view name) {
  for (const char c : name)
    if (*given++ != c) return false;
  return *given == '\0';
}

std::string_view attribute(const char** attributes, std::string_view name) {
  for (; attributes[0] != nullptr; attributes += 2)
    if (isName(attributes[0], name)) return attributes[1];
  return {};
}

// The element's name without a namespace prefix ("osis:verse" is a verse).
std::string_view localName(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool isBlankBoundary(std::string_view name) {
  return name == "l" || name == "lg" || name == "p" || name == "lb" || name == "list" ||
         name == "item" || name == "div";
}

bool isLeftOut(std::string_view name) {
  return name == "speaker" || name == "header" || name == "figure" || name == "rdg";
}

}  // namespace

void OsisReading::startElement(std::string_view name, const char** attributes) {
  name = localName(name);
  if (name == "note") return startNote(attributes);
  if (skipDepth_ > 0) return skip(End::Skip);
  if (name == "verse") return startVerse(attributes);
  if (name == "chapter") return startChapter(attributes);
  if (name == "div") return startDiv(attributes);
  if (name == "title") return startTitle(attributes);
  if (name == "q") return startQuote(attributes);
  if (isLeftOut(name)) return skip(End::Skip);
  if (name == "transChange" && attribute(attributes, "type") == "added") {
    writer_.openAdded();
    ends_.push_back(End::Added);
    return;
  }
  if (isBlankBoundary(name)) return blank(End::Blank);
  ends_.push_back(End::Nothing);
}

void OsisReading::text(std::string_view text) {
  if (skipDepth_ == 0) writer_.addText(text);
}

void OsisReading::endElement() {
  const End end = ends_.back();
  ends_.pop_back();
  switch (end) {
    case End::Nothing:
      break;
    case End::Blank:
    case End::TitleInVerse:
      writer_.addBlank();
      break;
    case End::SkipNote:
      --noteDepth_;
      [[fallthrough]];
    case End::Skip:
      --skipDepth_;
      break;
    case End::Added:
      writer_.closeAdded();
      break;
    case End::Verse:
      if (writer_.inVerse()) writer_.endVerse();
      break;
    case End::Title:
      writer_.endTitle();
      break;
    case End::Quote:
      if (!quoteMarkers_.back().empty()) writer_.addText(quoteMarkers_.back());
      quoteMarkers_.pop_back();
      break;
    case End::Book:
      writer_.endBook();
      book_.clear();
      chapter_ = 0;
      writer_.addBlank();
      break;
  }
}

void OsisReading::blank(End end) {
  writer_.addBlank();
  ends_.push_back(end);
}

void OsisReading::placeBook(std::string_view name) {
  if (!book_.empty() && name == book_) return;
  book_ = name;
  chapter_ = 0;
  writer_.startBook(name, bookOfOsisName(name));
}

void OsisReading::placeChapter(int32_t chapter, WaitingTitle title) {
  if (chapter == chapter_) return;
  chapter_ = chapter;
  writer_.startChapter(chapter, title);
}

void OsisReading::startVerse(const char** attributes) {
  ends_.push_back(End::Nothing);
  if (!attribute(attributes, "eID").empty()) {
    if (writer_.inVerse()) writer_.endVerse();
    return;
  }
  const std::optional<OsisReferences> ids = readOsisReferences(attribute(attributes, "osisID"));
  if (!ids || ids->first.parts != 3) return;
  const OsisReference& first = ids->first;
  const OsisReference& last = ids->last;
  placeBook(first.book);
  // A title in front of the verse is the verse's, also where no chapter element came before.
  placeChapter(first.chapter, WaitingTitle::Kept);
  const bool bridge = ids->several && (last.chapter != first.chapter || last.verse != first.verse);
  writer_.startVerse(first.verse, bridge && last.chapter != first.chapter ? last.chapter : 0,
                     bridge ? last.verse : 0);
  versesMet_ = true;
  if (attribute(attributes, "sID").empty()) ends_.back() = End::Verse;
}

void OsisReading::startChapter(const char** attributes) {
  ends_.push_back(End::Nothing);
  if (!attribute(attributes, "eID").empty()) return;
  const std::optional<OsisReferences> ids = readOsisReferences(attribute(attributes, "osisID"));
  if (!ids || ids->first.parts < 2) return;
  placeBook(ids->first.book);
  placeChapter(ids->first.chapter, WaitingTitle::Dropped);
}

void OsisReading::startDiv(const char** attributes) {
  const std::string_view type = attribute(attributes, "type");
  if (type == "introduction") return skip(End::Skip);
  const std::optional<OsisReference> id =
      type == "book" ? readOsisReference(attribute(attributes, "osisID")) : std::nullopt;
  if (!id || id->parts != 1) return blank(End::Blank);
  writer_.addBlank();
  // A book's <div> starts its book even when the book before had the same name.
  book_ = id->book;
  chapter_ = 0;
  writer_.startBook(id->book, bookOfOsisName(id->book));
  ends_.push_back(End::Book);
}

void OsisReading::startTitle(const char** attributes) {
  if (attribute(attributes, "canonical") != "true") return skip(End::Skip);
  if (writer_.inVerse()) {
    ends_.push_back(End::TitleInVerse);
    return;
  }
  writer_.startTitle();
  ends_.push_back(End::Title);
}

// A quotation's marker stands at its start and its end; a milestone's (sID or eID) is its own.
void OsisReading::startQuote(const char** attributes) {
  const std::string_view marker = attribute(attributes, "marker");
  if (!marker.empty()) writer_.addText(marker);
  if (!attribute(attributes, "sID").empty() || !attribute(attributes, "eID").empty()) {
    ends_.push_back(End::Nothing);
    return;
  }
  quoteMarkers_.emplace_back(marker);
  ends_.push_back(End::Quote);
}

// Every note is counted where it stands, in a verse or not, except one inside another.
void OsisReading::startNote(const char** attributes) {
  if (noteDepth_ == 0)
    writer_.countNote(attribute(attributes, "type") == "crossReference" ? NoteKind::CrossReference
                                                                        : NoteKind::Footnote);
  ++noteDepth_;
  skip(End::SkipNote);
}

}  // namespace kelvoran
