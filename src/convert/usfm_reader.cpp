// The USFM reader: the lines in front of the first \id are counted and passed over; from there on
// text runs go from the source's buffer to the verse writer as they stand and every marker is
// read and acted on by its role. What is being left out (a heading up to the next paragraph, a
// note up to its closing marker, attributes up to the next marker) is the reader's state; the
// verse texts themselves are the writer's.
#include "convert/usfm_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>

#include "convert/book_codes.h"
#include "convert/usfm_roles.h"
#include "convert/verse_writer.h"
#include "core/byte_vectors.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

// The bytes that end a run of plain text: the marker's backslash, "~", "/" (of "//") and "|".
constexpr std::array<bool, 256> kStopBytes = [] {
  std::array<bool, 256> stops{};
  for (const unsigned char c : {'\\', '~', '/', '|'}) stops[c] = true;
  return stops;
}();

// Words and names longer than this are read whole but kept cut: they can be nothing but faults.
constexpr size_t kKeptWord = 64;

// The length of the text at the start of text up to its first byte that `ends` holds: whole
// blocks tested by blockEnds (the same test on sixteen bytes), the last bytes one at a time.
template <typename BlockTest>
size_t runBefore(std::string_view text, BlockTest blockEnds, const std::array<bool, 256>& ends) {
  size_t run = 0;
  for (; run + byte_vectors::kWidth <= text.size(); run += byte_vectors::kWidth) {
    const byte_vectors::Lanes found = blockEnds(byte_vectors::load(text.data() + run));
    if (byte_vectors::any(found)) return run + byte_vectors::firstLane(found);
  }
  while (run < text.size() && !ends[static_cast<unsigned char>(text[run])]) ++run;
  return run;
}

// The length of the plain text at the start of text: up to its first stop byte.
size_t plainTextRun(std::string_view text) {
  return runBefore(
      text,
      [](byte_vectors::Bytes bytes) {
        return (bytes == '\\') | (bytes == '~') | (bytes == '/') | (bytes == '|');
      },
      kStopBytes);
}

constexpr std::array<bool, 256> kNameBytes = [] {
  std::array<bool, 256> names{};
  for (unsigned char c = 0; c < 128; ++c)
    names[c] =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  return names;
}();

constexpr std::array<bool, 256> kLineBytes = [] {
  std::array<bool, 256> bytes{};
  for (const unsigned char c : {'\r', '\n', '\\'}) bytes[c] = true;
  return bytes;
}();

// The length of the text at the start of text up to its first line end or backslash.
size_t lineRun(std::string_view text) {
  return runBefore(
      text,
      [](byte_vectors::Bytes bytes) { return (bytes == '\r') | (bytes == '\n') | (bytes == '\\'); },
      kLineBytes);
}

// What ends a word: a blank, tab, line end or backslash.
constexpr std::array<bool, 256> kWordEnds = [] {
  std::array<bool, 256> ends{};
  for (const unsigned char c : {' ', '\t', '\r', '\n', '\\'}) ends[c] = true;
  return ends;
}();

// Whether the backslash at mark ends a run of a book passed over: it starts a book marker, or
// stands too near the end of text to tell.
bool endsPassedOverRun(std::string_view text, size_t mark) {
  size_t name = mark + 1;
  if (name < text.size() && text[name] == '+') ++name;
  if (name + 3 > text.size()) return true;
  const auto behind = static_cast<unsigned char>(text[name + 2]);
  return text.substr(name, 2) == "id" && !kNameBytes[behind] && behind != '*';
}

// In a book passed over only the next \id matters (what any other marker began, a book ends):
// the position of the backslash of the next book marker, or of a backslash too near the end of
// text to tell; the size of text when there is none. A block of bytes is passed whole when none
// of its backslashes is followed by "i" or "+" (and it ends far enough from the end of text for
// each of them to tell).
size_t nextBookMarker(std::string_view text) {
  constexpr size_t kWidth = byte_vectors::kWidth;
  size_t at = 0;
  for (; at + kWidth + 3 <= text.size(); at += kWidth) {
    const byte_vectors::Bytes bytes = byte_vectors::load(text.data() + at);
    const byte_vectors::Bytes next = byte_vectors::load(text.data() + at + 1);
    if (!byte_vectors::any((bytes == '\\') & ((next == 'i') | (next == '+')))) continue;
    for (size_t mark = at; mark < at + kWidth; ++mark)
      if (text[mark] == '\\' && endsPassedOverRun(text, mark)) return mark;
  }
  for (; at < text.size(); ++at)
    if (text[at] == '\\' && endsPassedOverRun(text, at)) return at;
  return text.size();
}

// A verse number as \v gives it: "5", "05", "3a", "15-16", "15a-16b".
struct VerseNumber {
  int32_t first = 0;
  int32_t last = 0;  // 0: no bridge
  bool lettered = false;
};

// Digits with leading zeros dropped, then ASCII letters; the position behind them, or none.
std::optional<size_t> readNumberPart(std::string_view word, size_t at, int32_t& value,
                                     bool& lettered) {
  const size_t start = at;
  int64_t number = 0;
  bool tooLarge = false;
  for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at) {
    number = number * 10 + (word[at] - '0');
    tooLarge = tooLarge || number > std::numeric_limits<int32_t>::max();
    if (tooLarge) number = 0;
  }
  if (at == start || tooLarge) return std::nullopt;
  value = static_cast<int32_t>(number);
  const size_t letters = at;
  while (at < word.size() &&
         ((word[at] >= 'a' && word[at] <= 'z') || (word[at] >= 'A' && word[at] <= 'Z')))
    ++at;
  lettered = at > letters;
  return at;
}

std::optional<VerseNumber> parseVerseNumber(std::string_view word) {
  VerseNumber number;
  bool lastLettered = false;
  std::optional<size_t> at = readNumberPart(word, 0, number.first, number.lettered);
  if (!at) return std::nullopt;
  if (*at < word.size() && word[*at] == '-') {
    at = readNumberPart(word, *at + 1, number.last, lastLettered);
    if (!at) return std::nullopt;
    if (number.last <= number.first) number.last = 0;
  }
  if (*at != word.size()) return std::nullopt;
  return number;
}

std::optional<int32_t> parseChapterNumber(std::string_view word) {
  int32_t value = 0;
  bool lettered = false;
  const std::optional<size_t> at = readNumberPart(word, 0, value, lettered);
  if (!at || lettered || *at != word.size()) return std::nullopt;
  return value;
}

// The roles of the names met: facts of the stylesheet, the same in every file, so that one table
// serves every file a run reads.
UsfmRoleCache& knownRoles() {
  static UsfmRoleCache roles;
  return roles;
}

class UsfmReader {
 public:
  UsfmReader(ProgramState& s, TextFile& source, std::string_view name, VerseWriter& writer)
      : s_(s), source_(source), name_(name), writer_(writer) {}

  std::string read() {
    if (!passLinesBeforeBook()) return texts::noIdLineText(name_);
    startBook();
    readBody();
    if (!enclosed_.empty()) writer_.warnAtPlace(texts::kNoteNotClosed);
    return {};
  }

 private:
  int peek() { return source_.eof() ? -1 : source_.peek(); }
  void skip() { source_.consume(1); }

  bool passLinesBeforeBook();
  void readBody();
  void readPunctuation(char c);
  void readMarker();
  void passBlankAfterMarker();
  template <typename Keep>
  std::string_view takeWhile(std::string& out, Keep keep);
  template <typename Keep>
  std::string_view takeInBuffer(std::string& out, size_t behind, Keep keep);
  std::string_view readName();
  std::string_view readWord();
  void passRestOfLine();
  void takeText(std::string_view text);
  void actOnMarker(std::string_view name, bool closing);
  void actOnClosing(UsfmRole role);
  void actOnOpening(UsfmRole role, std::string_view name);
  void startBook();
  void startChapter();
  void startVerse();
  void endTitle();

  ProgramState& s_;
  TextFile& source_;
  std::string_view name_;
  VerseWriter& writer_;
  bool inHeading_ = false;
  bool inTitle_ = false;
  std::string enclosed_;       // the note or stretch being left out, up to its closing marker
  bool toNextMarker_ = false;  // attributes or a milestone: left out up to the next marker
  bool inMilestone_ = false;   // a bare \* ends it
  int32_t openCharacters_ = 0;
  int32_t verse_ = 0;       // the verse before in the chapter, 0 when none
  bool inVerse_ = false;    // kept here, since the writer keeps no verse of a book left out
  std::string markerName_;  // the marker being read
  std::string word_;        // the word behind it
};

// Counts the lines in front of the first \id (a line of text in front of it on its line too)
// and reads that marker's name; false when there is none.
bool UsfmReader::passLinesBeforeBook() {
  int64_t lines = 0;
  bool lineHeld = false;
  int previous = -1;
  for (std::string_view text = source_.availableText(); !text.empty();
       text = source_.availableText()) {
    // Any byte but a line end or a backslash only holds its line.
    const size_t run = lineRun(text);
    if (run > 0) {
      lineHeld = true;
      previous = static_cast<unsigned char>(text[run - 1]);
      source_.consume(run);
      continue;
    }
    const int c = static_cast<unsigned char>(text[0]);
    skip();
    if (c == '\r' || (c == '\n' && previous != '\r')) {
      ++lines;
      lineHeld = false;
    } else if (c == '\\' && peek() != '+' && readName() == "id" && peek() != '*') {
      if (lines > 0 || lineHeld)
        writer_.fileNotice(texts::linesBeforeIdText(name_, lines + lineHeld));
      passBlankAfterMarker();
      return true;
    } else if (c != '\n') {
      lineHeld = true;
    }
    previous = c;
  }
  return false;
}

void UsfmReader::readBody() {
  for (;;) {
    const std::string_view text = source_.availableText();
    if (text.empty()) return;
    size_t run = 0;
    if (writer_.bookPassedOver()) {
      run = nextBookMarker(text);
    } else if (!writer_.writing()) {
      // Nothing of this book is written: only its markers matter.
      const void* marker = std::memchr(text.data(), '\\', text.size());
      run = marker == nullptr ? text.size()
                              : static_cast<size_t>(static_cast<const char*>(marker) - text.data());
    }
    run += plainTextRun(text.substr(run));
    if (run > 0) {
      takeText(text.substr(0, run));
      source_.consume(run);
      continue;
    }
    skip();
    if (text[0] == '\\')
      readMarker();
    else
      readPunctuation(text[0]);
  }
}

void UsfmReader::readPunctuation(char c) {
  if (c == '~') return takeText(" ");
  if (c == '/' && peek() == '/') return skip();
  if (c == '|' && openCharacters_ > 0) {
    toNextMarker_ = true;
    return;
  }
  takeText(std::string_view(&c, 1));
}

void UsfmReader::takeText(std::string_view text) {
  if (inHeading_ || !enclosed_.empty() || toNextMarker_) return;
  writer_.addText(text);
}

// Passes over the bytes that keep holds for, keeping the first kKeptWord of them in out; the
// buffer is searched a span at a time.
template <typename Keep>
std::string_view UsfmReader::takeWhile(std::string& out, Keep keep) {
  out.clear();
  for (;;) {
    const std::string_view text = source_.availableText();
    size_t n = 0;
    while (n < text.size() && keep(static_cast<unsigned char>(text[n]))) ++n;
    if (out.size() < kKeptWord) out.append(text.data(), std::min(n, kKeptWord - out.size()));
    source_.consume(n);
    if (n < text.size() || text.empty()) return out;
  }
}

// The bytes that keep holds for, where they end inside the buffer with `behind` more bytes in it,
// as nearly every name and word does: handed out as the buffer holds them, valid while no more
// than those bytes are read; else passed over by takeWhile and kept in out.
template <typename Keep>
std::string_view UsfmReader::takeInBuffer(std::string& out, size_t behind, Keep keep) {
  const std::string_view text = source_.availableText();
  size_t n = 0;
  while (n < text.size() && keep(static_cast<unsigned char>(text[n]))) ++n;
  if (n + behind > text.size() || n > kKeptWord) return takeWhile(out, keep);
  source_.consume(n);
  return text.substr(0, n);
}

// A marker's name is used before its source is read any further than the few bytes of the
// marker behind it (a "*", a blank or a line end), which keeps the buffer where it is.
std::string_view UsfmReader::readName() {
  return takeInBuffer(markerName_, 3, [](unsigned char c) { return kNameBytes[c]; });
}

// A blank, tab or line end directly behind an opening marker belongs to it.
void UsfmReader::passBlankAfterMarker() {
  const int c = peek();
  if (c == ' ' || c == '\t' || c == '\n') {
    skip();
  } else if (c == '\r') {
    skip();
    if (peek() == '\n') skip();
  }
}

// The word is valid until the source is read on.
std::string_view UsfmReader::readWord() {
  while (peek() == ' ' || peek() == '\t') skip();
  return takeInBuffer(word_, 1, [](unsigned char c) { return !kWordEnds[c]; });
}

void UsfmReader::passRestOfLine() {
  for (int c = peek(); c != -1 && c != '\r' && c != '\n'; c = peek()) skip();
}

void UsfmReader::readMarker() {
  const bool nested = peek() == '+';
  if (nested) skip();
  const std::string_view name = readName();
  const bool closing = peek() == '*';
  if (closing) skip();
  if (name.empty()) {
    if (closing && inMilestone_) {
      toNextMarker_ = inMilestone_ = false;
      return;
    }
    toNextMarker_ = inMilestone_ = false;
    return takeText(std::string("\\") + (nested ? "+" : "") + (closing ? "*" : ""));
  }
  toNextMarker_ = inMilestone_ = false;
  if (!closing) passBlankAfterMarker();
  actOnMarker(name, closing);
}

void UsfmReader::actOnMarker(std::string_view name, bool closing) {
  const UsfmRole role = knownRoles().roleOf(name);
  const bool ends = role == UsfmRole::Book || role == UsfmRole::Chapter || role == UsfmRole::Verse;
  if (!enclosed_.empty()) {
    if (closing && name == enclosed_) {
      enclosed_.clear();
      return;
    }
    if (!ends || closing) return;
    writer_.warnAtPlace(texts::kNoteNotClosed);
    enclosed_.clear();
  }
  if (closing)
    actOnClosing(role);
  else
    actOnOpening(role, name);
}

void UsfmReader::actOnClosing(UsfmRole role) {
  if (role != UsfmRole::Added && role != UsfmRole::Character) return;
  if (openCharacters_ > 0) --openCharacters_;
  if (role == UsfmRole::Added && !inHeading_) writer_.closeAdded();
}

void UsfmReader::actOnOpening(UsfmRole role, std::string_view name) {
  switch (role) {
    case UsfmRole::Book:
      return startBook();
    case UsfmRole::Chapter:
      return startChapter();
    case UsfmRole::Verse:
      return startVerse();
    case UsfmRole::Paragraph:
      inHeading_ = false;
      endTitle();
      openCharacters_ = 0;
      return writer_.addBlank();
    case UsfmRole::Heading:
      endTitle();
      inHeading_ = true;
      return;
    case UsfmRole::Title:
      inHeading_ = false;
      endTitle();
      inTitle_ = true;
      return writer_.startTitle();
    case UsfmRole::Footnote:
    case UsfmRole::CrossReference:
      writer_.countNote(role == UsfmRole::Footnote ? NoteKind::Footnote : NoteKind::CrossReference);
      [[fallthrough]];
    case UsfmRole::LeftOut:
      enclosed_ = name;
      return;
    case UsfmRole::Added:
      ++openCharacters_;
      if (!inHeading_) writer_.openAdded();
      return;
    case UsfmRole::Character:
      ++openCharacters_;
      return;
    case UsfmRole::Milestone:
      toNextMarker_ = inMilestone_ = true;
      return;
    case UsfmRole::Unknown:
      if (!inHeading_) writer_.countUnknownMarker(name);
      return;
  }
}

void UsfmReader::endTitle() {
  if (!inTitle_) return;
  inTitle_ = false;
  writer_.endTitle();
}

void UsfmReader::startBook() {
  const std::string code(readWord());
  passRestOfLine();
  inHeading_ = inTitle_ = false;
  openCharacters_ = 0;
  verse_ = 0;
  inVerse_ = false;
  writer_.startBook(code, bookOfUsfmCode(code));
}

void UsfmReader::startChapter() {
  const std::string_view word = readWord();
  const std::optional<int32_t> chapter = parseChapterNumber(word);
  if (!chapter) return writer_.warnAtChapter(texts::noChapterNumberText(word));
  inHeading_ = inTitle_ = false;
  openCharacters_ = 0;
  verse_ = 0;
  inVerse_ = false;
  writer_.startChapter(*chapter);
}

void UsfmReader::startVerse() {
  const std::string_view word = readWord();
  inHeading_ = false;
  endTitle();
  s_.console.presentIfDue();
  const std::optional<VerseNumber> number = parseVerseNumber(word);
  if (!number) {
    if (!inVerse_) return;
    writer_.warnAtPlace(texts::noVerseNumberText(word, writer_.place()));
    return writer_.addBlank();
  }
  if (number->lettered && number->last == 0 && inVerse_ && verse_ == number->first)
    return writer_.addBlank();
  verse_ = number->first;
  inVerse_ = true;
  writer_.startVerse(number->first, 0, number->last);
}

}  // namespace

std::string readUsfm(ProgramState& s, TextFile& source, std::string_view name,
                     VerseWriter& writer) {
  return UsfmReader(s, source, name, writer).read();
}

}  // namespace kelvoran
