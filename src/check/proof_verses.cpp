// Reading an EXP file verse by verse for the proofreading checks. A reference line that names no
// book and chapter (an entry marker) starts a verse of the book and chapter before it.
#include "check/proof_verses.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "check/proof_characters.h"
#include "check/verse_check.h"
#include "core/marker.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

// A line is read in whole up to this; a longer one overflows the verse's capacity all the same.
constexpr size_t kLineCapacity = kProofVerseCapacity * 4 + 1;
// A text of this many bytes or fewer is not longer than the capacity once it is read as UTF-8:
// a byte read from code page 437 is three bytes at most.
constexpr size_t kRawCapacity = kProofVerseCapacity / 3;

void takeBits(ProofVerse& verse) {
  verse.bits.clear();
  for (size_t base = 0; base < verse.text.size(); base += kWordBitsBlock)
    verse.bits.push_back(wordBits(verse.text, base));
}

// Whether every byte of the text beyond ASCII is in a valid UTF-8 sequence: only the bytes the
// bits show are looked at, and those a sequence before them covers are passed over.
bool isUtf8(const ProofVerse& verse) {
  size_t covered = 0;
  for (size_t block = 0; block < verse.bits.size(); ++block) {
    for (uint64_t wide = verse.bits[block].wide; wide != 0; wide &= wide - 1) {
      const size_t at = block * kWordBitsBlock + static_cast<size_t>(std::countr_zero(wide));
      if (at < covered) continue;
      const size_t length = utf8Length(verse.text, at);
      if (length == 0) return false;
      covered = at + length;
    }
  }
  return true;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

uint32_t ProofVerse::lineAt(size_t at) const {
  const auto after = std::upper_bound(
      lineStarts.begin(), lineStarts.end(), at,
      [](size_t index, const std::pair<uint32_t, uint32_t>& start) { return index < start.first; });
  return after == lineStarts.begin() ? refLine : std::prev(after)->second;
}

// Most lines lie in the buffer whole, their carriage return and a line feed behind it in there
// too: they are read where they stand, with no copy before the verse's text takes them.
bool ProofVerseReader::readLine() {
  if (exp_.eof()) return false;
  if (lineNumber_ < std::numeric_limits<uint32_t>::max()) ++lineNumber_;
  const std::string_view text = exp_.availableText();
  const size_t end = text.find('\r');
  if (end < kLineCapacity && end + 1 < text.size()) {
    line_ = text.substr(0, end);
    exp_.consume(end + (text[end + 1] == '\n' ? 2 : 1));
  } else {
    exp_.readLine(longLine_, kLineCapacity);
    line_ = longLine_;
  }
  return true;
}

bool ProofVerseReader::next(ProofVerse& verse) {
  while (!haveMarkerLine_) {
    if (!readLine()) return false;
    holdsMarkerLine();
  }
  startVerse(verse);
  haveMarkerLine_ = false;
  while (readLine() && !holdsMarkerLine())
    if (line_.find_first_not_of(' ') != std::string::npos) addText(verse);
  finishText(verse);
  return true;
}

// A reference line is kept for the verse it starts, which the next call reads.
bool ProofVerseReader::holdsMarkerLine() {
  if (!isMarkerLine(line_)) return false;
  markerLine_ = line_;
  haveMarkerLine_ = true;
  return true;
}

// The reference line is classified only when it names a book and a chapter other than the line
// before: most lines begin as the one before up to their colon.
void ProofVerseReader::startVerse(ProofVerse& verse) {
  verse.ref.clear();
  appendUtf8Text(verse.ref, trimmed(std::string_view(markerLine_).substr(kMarker.size())), asUtf8_);
  takeReference();
  verse.bookNumber = bookNumber_;
  if (verse.chapterNumber != chapterNumber_) {
    verse.chapterNumber = chapterNumber_;
    verse.chapter = chapter_;
  }
  verse.refLine = lineNumber_;
  verse.text.clear();
  verse.lineStarts.clear();
  verse.cut = false;
  raw_ = asUtf8_;
  countedBytes_ = countedChars_ = 0;
}

// A line that begins as the last reference line up to its last colon names its book and chapter
// when it is a reference line, and none when it is not: either way nothing changes.
void ProofVerseReader::takeReference() {
  const std::string_view line = markerLine_;
  const size_t colon = line.rfind(':');
  if (!referencePrefix_.empty() && colon != std::string_view::npos &&
      line.substr(0, colon + 1) == referencePrefix_)
    return;
  ParsedReference parsed;
  if (classifyLine(line, parsed) != LineKind::kReference) return;
  referencePrefix_ = line.substr(0, colon + 1);
  const size_t digits = std::min(parsed.chapter.find_first_not_of('0'), parsed.chapter.size() - 1);
  const std::string_view chapter = parsed.chapter.substr(digits);
  if (parsed.book != book_) {
    book_ = parsed.book;
    ++bookNumber_;
  } else if (chapter == chapter_) {
    return;
  }
  chapter_ = chapter;
  ++chapterNumber_;
}

// A UTF-8 file's lines are kept as they stand, and read as UTF-8 once the verse has been read:
// most are UTF-8, and the bits of the words check show where their bytes beyond ASCII are. A
// text that could grow beyond the capacity is read as UTF-8 at once, line by line, and cut.
void ProofVerseReader::addText(ProofVerse& verse) {
  if (verse.cut) return;
  if (raw_ && verse.text.size() + 1 + line_.size() > kRawCapacity) readAsUtf8(verse);
  if (!verse.text.empty()) verse.text.push_back(' ');
  verse.lineStarts.emplace_back(static_cast<uint32_t>(verse.text.size()), lineNumber_);
  if (raw_) {
    verse.text.append(line_);
    return;
  }
  appendUtf8Text(verse.text, line_, asUtf8_);
  if (verse.text.size() > kProofVerseCapacity) cutToCapacity(verse);
}

// The lines of the text as the file has them, each read as UTF-8 on its own.
void ProofVerseReader::readAsUtf8(ProofVerse& verse) {
  rawText_.swap(verse.text);
  verse.text.clear();
  const std::string_view raw = rawText_;
  for (size_t line = 0; line < verse.lineStarts.size(); ++line) {
    const size_t from = verse.lineStarts[line].first;
    const size_t to =
        line + 1 < verse.lineStarts.size() ? verse.lineStarts[line + 1].first - 1 : raw.size();
    if (line > 0) verse.text.push_back(' ');
    verse.lineStarts[line].first = static_cast<uint32_t>(verse.text.size());
    appendUtf8Text(verse.text, raw.substr(from, to - from), true);
  }
  raw_ = false;
}

// Only a text of more bytes than the capacity can hold more characters: its characters are
// counted on from where the last count stopped, and the text is cut behind the last one it holds.
void ProofVerseReader::cutToCapacity(ProofVerse& verse) {
  const std::string_view text = verse.text;
  size_t at = countedBytes_, chars = countedChars_;
  for (; at < text.size(); ++at) {
    if ((static_cast<uint8_t>(text[at]) & 0xC0) == 0x80) continue;
    if (chars == kProofVerseCapacity) {
      verse.text.resize(at);
      verse.cut = true;
      return;
    }
    ++chars;
  }
  countedBytes_ = at;
  countedChars_ = chars;
}

void ProofVerseReader::finishText(ProofVerse& verse) {
  takeBits(verse);
  if (raw_ && !isUtf8(verse)) {
    readAsUtf8(verse);
    takeBits(verse);
  }
  raw_ = false;
}

}  // namespace kelvoran
