// Reading an EXP file verse by verse for the proofreading checks. A reference line that names no
// book and chapter (an entry marker) starts a verse of the book and chapter before it.
#include "check/proof_verses.h"

#include <algorithm>
#include <limits>

#include "check/proof_characters.h"
#include "check/verse_check.h"
#include "core/marker.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

// A line is read in whole up to this; a longer one overflows the verse's capacity all the same.
constexpr size_t kLineCapacity = kProofVerseCapacity * 4 + 1;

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

bool ProofVerseReader::readLine() {
  if (exp_.eof()) return false;
  exp_.readLine(line_, kLineCapacity);
  if (lineNumber_ < std::numeric_limits<uint32_t>::max()) ++lineNumber_;
  return true;
}

bool ProofVerseReader::next(ProofVerse& verse) {
  while (!haveMarkerLine_) {
    if (!readLine()) return false;
    haveMarkerLine_ = isMarkerLine(line_);
  }
  startVerse(verse);
  haveMarkerLine_ = false;
  while (readLine()) {
    if (isMarkerLine(line_)) {
      haveMarkerLine_ = true;
      break;
    }
    if (line_.find_first_not_of(' ') != std::string::npos) addText(verse);
  }
  return true;
}

void ProofVerseReader::startVerse(ProofVerse& verse) {
  verse.ref.clear();
  appendUtf8Text(verse.ref, trimmed(std::string_view(line_).substr(kMarker.size())), asUtf8_);
  ParsedReference parsed;
  if (classifyLine(line_, parsed) == LineKind::kReference) {
    book_ = parsed.book;
    const size_t digits =
        std::min(parsed.chapter.find_first_not_of('0'), parsed.chapter.size() - 1);
    chapter_ = parsed.chapter.substr(digits);
  }
  verse.book = book_;
  verse.chapter = chapter_;
  verse.refLine = lineNumber_;
  verse.text.clear();
  verse.lineStarts.clear();
  verse.cut = false;
}

void ProofVerseReader::addText(ProofVerse& verse) {
  if (verse.cut) return;
  if (!verse.text.empty()) verse.text.push_back(U' ');
  verse.lineStarts.emplace_back(static_cast<uint32_t>(verse.text.size()), lineNumber_);
  appendDecoded(verse.text, line_, asUtf8_);
  if (verse.text.size() > kProofVerseCapacity) {
    verse.text.resize(kProofVerseCapacity);
    verse.cut = true;
  }
}

}  // namespace kelvoran
