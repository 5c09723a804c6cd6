// The verse writer: reference lines, verse texts streamed into the EXP file as they come (a blank
// and an opening brace wait until visible text follows them, so that no blank starts or ends a
// verse or stands inside the braces of an added stretch), the warnings with their places and the
// counts of notes and unknown markers. Only a canonical title waits whole, for its verse.
#include "convert/verse_writer.h"

#include <array>
#include <charconv>

#include "convert/job_files.h"
#include "core/byte_vectors.h"
#include "core/program_state.h"
#include "core/program_texts.h"

namespace kelvoran {
namespace {

// A verse text longer than this is written whole with the over-long-line warning, since the check
// pass cannot take it whole.
constexpr int64_t kLongestVerseText = 25100;

constexpr std::array<bool, 256> kBlankBytes = [] {
  std::array<bool, 256> blanks{};
  for (const unsigned char c : {' ', '\t', '\r', '\n'}) blanks[c] = true;
  return blanks;
}();

bool isBlankByte(char c) {
  return kBlankBytes[static_cast<unsigned char>(c)];
}

void appendNumber(std::string& out, int32_t value) {
  std::array<char, 16> digits{};
  const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), static_cast<size_t>(end - digits.data()));
}

// From a visible byte at on, the bytes of the block at end up to the first that is a control
// byte, or a blank with a blank or a control byte behind it: the block's size when there is none
// (the byte after the block must exist). What stands in front of that byte is words with single
// blanks between them; a control byte other than a blank is visible, but left to the
// byte-by-byte test.
size_t plainBlock(std::string_view text, size_t end) {
  const byte_vectors::Bytes bytes = byte_vectors::load(text.data() + end);
  const byte_vectors::Bytes next = byte_vectors::load(text.data() + end + 1);
  return byte_vectors::firstLane((bytes < ' ') | ((bytes == ' ') & ((next == ' ') | (next < ' '))));
}

// Words with single blanks between them, as most of a text is, go out in one write: the end of
// those from the visible byte at at on.
size_t spacedWordsEnd(std::string_view text, size_t at) {
  size_t end = at;
  for (;;) {
    while (end + byte_vectors::kWidth < text.size()) {
      const size_t plain = plainBlock(text, end);
      end += plain;
      if (plain < byte_vectors::kWidth) break;
    }
    while (end < text.size() && !isBlankByte(text[end])) ++end;
    if (end + 1 >= text.size() || text[end] != ' ' || isBlankByte(text[end + 1])) return end;
    ++end;
  }
}

}  // namespace

VerseWriter::VerseWriter(ProgramState& s, TextFile& exp) : s_(s), exp_(exp) {}

void VerseWriter::startFile(FilePass pass, int selected) {
  pass_ = pass;
  selected_ = selected;
  position_ = -1;
  bookOpen_ = false;
  writing_ = false;
  booksMet_.clear();
}

void VerseWriter::endFile() {
  finishBook();
}

void VerseWriter::endBook() {
  finishBook();
}

void VerseWriter::startBook(std::string_view name, int book) {
  finishBook();
  ++position_;
  const bool placed = book > 0 && !s_.books.at(book, BookTable::kStandard).abbrev.empty();
  booksMet_.push_back({std::string(name), placed ? book : 0, 0});
  bookOpen_ = true;
  bookName_ = name;
  abbrev_ = placed ? std::string(s_.books.at(book, BookTable::kStandard).abbrev.str()) : bookName_;
  writing_ = placed && (pass_ == FilePass::WriteAll ||
                        (pass_ == FilePass::WriteSelected && position_ == selected_));
  if (writing_) ++booksWritten_;
  chapter_ = 0;
  verse_ = 0;
  chapterSeen_ = false;
  outsideWarned_ = false;
  inTitle_ = false;
  title_.clear();
  startReferences();
}

void VerseWriter::finishBook() {
  if (!bookOpen_) return;
  endVerse();
  dropTitle();
  if (pass_ == FilePass::WriteAll && booksMet_.back().book == 0)
    writeJobWarning(s_, texts::bookWithoutPlaceText(bookName_, booksMet_.back().verses));
  bookOpen_ = false;
  writing_ = false;
}

void VerseWriter::startChapter(int32_t chapter, WaitingTitle title) {
  endVerse();
  if (title == WaitingTitle::Dropped) dropTitle();
  chapter_ = chapter;
  verse_ = 0;
  chapterSeen_ = true;
  outsideWarned_ = false;
  inTitle_ = false;
  startReferences();
}

// A canonical title that no verse of its chapter follows is text outside a verse.
void VerseWriter::dropTitle() {
  if (!title_.empty()) warnOutsideVerse();
  title_.clear();
}

void VerseWriter::startVerse(int32_t verse, int32_t lastChapter, int32_t lastVerse) {
  endVerse();
  if (!bookOpen_) return;
  ++booksMet_.back().verses;
  verse_ = verse;
  outsideWarned_ = false;
  if (!writing_) return;
  verseOpen_ = true;
  ++versesWritten_;
  if (!chapterSeen_) writeJobWarning(s_, " " + place() + std::string(texts::kVerseBeforeChapter));
  writeReference(verse);
  if (lastVerse > 0) {
    std::string bridge = place() + "-";
    if (lastChapter > 0 && lastChapter != chapter_) bridge += std::to_string(lastChapter) + ":";
    writeJobWarning(s_, texts::bridgeText(bridge + std::to_string(lastVerse), place()));
  }
  if (!title_.empty()) {
    const std::string title = std::move(title_);
    title_.clear();
    addText(title);
    addBlank();
  }
}

// The reference lines of a chapter share their start, put together once at the chapter's start:
// there is one line for every verse.
void VerseWriter::startReferences() {
  reference_.assign("$$$ ");
  reference_.append(abbrev_);
  reference_ += ' ';
  appendNumber(reference_, chapter_);
  reference_ += ':';
}

void VerseWriter::writeReference(int32_t verse) {
  std::array<char, 16> number{};
  char* end = std::to_chars(number.data(), number.data() + 12, verse).ptr;
  *end++ = '\r';
  *end++ = '\n';
  exp_.write(reference_);
  exp_.write(std::string_view(number.data(), static_cast<size_t>(end - number.data())));
  textStarted_ = false;
  blankPending_ = false;
  bracesPending_ = 0;
  addedOpen_ = 0;
  textLength_ = 0;
}

void VerseWriter::endVerse() {
  if (!verseOpen_) return;
  inTitle_ = false;
  if (addedOpen_ > 0) {
    writeJobWarning(s_, " " + place() + std::string(texts::kAddedNotClosed));
    while (addedOpen_ > 0) closeAdded();
  }
  verseOpen_ = false;
  if (!textStarted_) return;
  exp_.writeLineEnd();
  if (textLength_ > kLongestVerseText) writeOverlongWarning(s_, place());
}

void VerseWriter::putVisible(std::string_view run) {
  if (blankPending_ && textStarted_) putChar(' ');
  blankPending_ = false;
  for (; bracesPending_ > 0; --bracesPending_) putChar('{');
  exp_.write(run);
  textLength_ += static_cast<int64_t>(run.size());
  textStarted_ = true;
}

void VerseWriter::putChar(char c) {
  exp_.writeChar(c);
  ++textLength_;
}

void VerseWriter::addText(std::string_view text) {
  if (!writing_) return;
  if (inTitle_) {
    title_ += text;
    return;
  }
  if (!verseOpen_) {
    for (const char c : text)
      if (!isBlankByte(c)) return warnOutsideVerse();
    return;
  }
  size_t at = 0;
  while (at < text.size()) {
    if (isBlankByte(text[at])) {
      blankPending_ = true;
      ++at;
      continue;
    }
    const size_t end = spacedWordsEnd(text, at);
    putVisible(text.substr(at, end - at));
    at = end;
  }
}

void VerseWriter::warnOutsideVerse() {
  if (outsideWarned_) return;
  outsideWarned_ = true;
  writeJobWarning(s_, " " + place() + std::string(texts::kOutsideVerse));
}

void VerseWriter::addBlank() {
  if (inTitle_) {
    if (writing_) title_ += ' ';
  } else if (verseOpen_) {
    blankPending_ = true;
  }
}

void VerseWriter::openAdded() {
  if (!verseOpen_ || inTitle_) return;
  ++addedOpen_;
  ++bracesPending_;
}

void VerseWriter::closeAdded() {
  if (!verseOpen_ || inTitle_ || addedOpen_ == 0) return;
  --addedOpen_;
  if (bracesPending_ > 0) {
    --bracesPending_;  // a stretch with no text writes nothing
    return;
  }
  putChar('}');
}

void VerseWriter::startTitle() {
  if (!bookOpen_) return;
  inTitle_ = true;
  if (!title_.empty()) title_ += ' ';
}

void VerseWriter::endTitle() {
  inTitle_ = false;
}

void VerseWriter::countNote(NoteKind kind) {
  if (!writing_) return;
  ++(kind == NoteKind::Footnote ? footnotes_ : crossReferences_);
}

void VerseWriter::countUnknownMarker(std::string_view name) {
  if (!writing_) return;
  const auto [found, isNew] = unknownIndex_.try_emplace(std::string(name), unknown_.size());
  if (isNew) unknown_.emplace_back(std::string(name), 0);
  ++unknown_[found->second].second;
}

void VerseWriter::warnAtPlace(std::string_view rest) {
  if (writing_) writeJobWarning(s_, " " + place() + std::string(rest));
}

void VerseWriter::warnAtChapter(std::string_view rest) {
  if (writing_) writeJobWarning(s_, " " + chapterPlace() + std::string(rest));
}

void VerseWriter::fileNotice(std::string_view line) {
  if (pass_ != FilePass::WriteSelected) writeJobWarning(s_, line, false);
}

std::string VerseWriter::chapterPlace() const {
  return abbrev_ + " " + std::to_string(chapter_);
}

std::string VerseWriter::place() const {
  return chapterPlace() + ":" + std::to_string(verse_);
}

void VerseWriter::writeClosingLines() {
  for (const auto& [name, times] : unknown_)
    writeJobWarning(s_, texts::unknownMarkerText(name, times), false);
  if (footnotes_ > 0 || crossReferences_ > 0)
    writeJobWarning(s_, texts::notesLeftOutText(footnotes_, crossReferences_), false);
}

}  // namespace kelvoran
