// The quotation marks of one verse in the order they stand, on the book's stack. After a finding
// the stack is repaired as the likelier fault would have it (the mark popped or pushed), so that
// one fault gives one finding, not a cascade. "A ‘ open" means the innermost open mark: a ’ at a
// word's end inside a “ nested in a ‘ cannot close the ‘ and is an apostrophe.
#include "check/proof_quotes.h"

#include <algorithm>

#include "check/proof_characters.h"
#include "check/proof_findings.h"
#include "check/proof_verses.h"
#include "core/program_texts.h"

namespace kelvoran {
namespace {

bool isStop(char32_t c) {
  return c == U'.' || c == U'?' || c == U'!' || c == U';' || c == U':';
}

char32_t closerOf(char32_t opening) {
  return opening == kOpenDouble ? kCloseDouble : kCloseSingle;
}

char32_t openerOf(char32_t closing) {
  return closing == kCloseDouble ? kOpenDouble : kOpenSingle;
}

// Each of “ ” ‘ ’ is three bytes in UTF-8, the same two first; the third tells them apart.
constexpr std::string_view kMarkLead = "\xE2\x80";
constexpr size_t kMarkLength = 3;

// The quotation mark that starts at text[at], or 0 for any other character.
char32_t markAt(std::string_view text, size_t at) {
  if (at + kMarkLength > text.size() || text[at] != kMarkLead[0] || text[at + 1] != kMarkLead[1])
    return 0;
  const char32_t c = 0x2000 | (static_cast<uint8_t>(text[at + 2]) & 0x3F);
  return isQuotationMark(c) ? c : 0;
}

// The next quotation mark from text[at] on, and where it starts; text.size() when none follows.
size_t nextMark(std::string_view text, size_t at, char32_t& mark) {
  for (at = text.find(kMarkLead, at); at != std::string_view::npos;
       at = text.find(kMarkLead, at + 1)) {
    mark = markAt(text, at);
    if (mark != 0) return at;
  }
  mark = 0;
  return text.size();
}

// Whether the character in front of text[at] is a letter.
bool wordCharBefore(std::string_view text, size_t at) {
  return at > 0 && isWordChar(charAt(text, charStartBefore(text, at)).c);
}

// Whether the mark at text[at] stands between two letters.
bool isBetweenLetters(std::string_view text, size_t at) {
  return wordCharBefore(text, at) && isWordCharAt(text, at + kMarkLength);
}

}  // namespace

QuoteAhead firstQuoteEvent(std::string_view text, size_t from) {
  char32_t c = 0;
  for (size_t i = nextMark(text, from, c); c != 0; i = nextMark(text, i + kMarkLength, c)) {
    if (c != kCloseSingle) return QuoteAhead::kOtherMark;
    if (!isWordCharAt(text, i + kMarkLength)) return QuoteAhead::kClosingSingle;
  }
  return QuoteAhead::kNothing;
}

class VerseQuotes {
 public:
  VerseQuotes(QuoteCheck& check, const ProofVerse& verse, QuoteLookahead& ahead,
              ProofFindings& findings)
      : check_(check),
        open_(check.open_),
        verse_(verse),
        text_(verse.text),
        ahead_(ahead),
        findings_(findings) {}

  size_t take(size_t at);

 private:
  bool continuerAllowed(size_t at) const;
  size_t continuerLength(size_t at) const;
  void opening(size_t at);
  void closingDouble(size_t at);
  void closingSingle(size_t at);
  bool doubleStaysOpen(size_t at, bool singleOpens);
  bool isApostrophe(size_t at);
  bool closingSingleFollows(size_t at);
  void pop() {
    open_.pop_back();
    check_.settled_ = std::min(check_.settled_, open_.size());
    check_.closedInVerse_ = true;
  }
  // The verse of the innermost open mark.
  std::string_view innermostRef() const {
    return open_.size() > check_.settled_ ? std::string_view(verse_.ref) : open_.back().ref;
  }
  void mismatch(size_t at);
  void stray(size_t at);
  std::string lastClosedText() const {
    const std::string_view ref = check_.closedInVerse_ ? verse_.ref : check_.lastClosed_;
    return ref.empty() ? std::string(texts::kNoneClosedYet)
                       : std::string(texts::kLastClosedIn) + std::string(ref);
  }
  void add(size_t at, ProofKey key, std::string message) {
    findings_.add(verse_, at, key, std::string(text_.substr(at, kMarkLength)), std::move(message));
  }

  QuoteCheck& check_;
  std::vector<QuoteCheck::Open>& open_;
  const ProofVerse& verse_;
  std::string_view text_;
  QuoteLookahead& ahead_;
  ProofFindings& findings_;
};

size_t VerseQuotes::take(size_t at) {
  const char32_t c = markAt(text_, at);
  const size_t after = at + kMarkLength;
  if (c == kCloseSingle) {
    if (!isApostrophe(at)) closingSingle(at);
    return after;
  }
  check_.sawMarks_ = true;
  if (c == kCloseDouble) {
    closingDouble(at);
    return after;
  }
  const size_t continuer = continuerAllowed(at) ? continuerLength(at) : 0;
  if (continuer > 0) return at + continuer;
  if (c == kOpenSingle && isBetweenLetters(text_, at)) {
    add(at, ProofKey::kQuoteApostrophe, utf8Of(c) + std::string(texts::kBetweenLetters));
  } else {
    opening(at);
  }
  return after;
}

// At the verse start, or after a stop with only blanks and closing marks between.
bool VerseQuotes::continuerAllowed(size_t at) const {
  while (at > 0) {
    const size_t before = charStartBefore(text_, at);
    const char32_t c = charAt(text_, before).c;
    if (c != U' ' && c != U')' && c != U']' && c != kCloseDouble && c != kCloseSingle) break;
    at = before;
  }
  return at == 0 || isStop(static_cast<char32_t>(text_[at - 1]));
}

// The bytes of the continuer that starts at text[at]; 0 when none does.
size_t VerseQuotes::continuerLength(size_t at) const {
  if (open_.empty()) return 0;
  for (const QuoteCheck::Open& open : open_) {
    if (markAt(text_, at) != open.mark) return 0;
    at += kMarkLength;
  }
  return open_.size() * kMarkLength;
}

void VerseQuotes::opening(size_t at) {
  const char32_t mark = markAt(text_, at);
  if (open_.empty() && mark == kOpenSingle) {
    add(at, ProofKey::kQuoteLevel,
        utf8Of(mark) + std::string(texts::kOpensLevel) + "1" + std::string(texts::kExpected) +
            utf8Of(kOpenDouble) + "; " + lastClosedText() + ")");
  } else if (!open_.empty() && open_.back().mark == mark) {
    add(at, ProofKey::kQuoteNesting,
        utf8Of(mark) + std::string(texts::kOpenedWhile) + utf8Of(mark) + std::string(texts::kFrom) +
            std::string(innermostRef()) + std::string(texts::kIsStillOpen));
    open_.pop_back();
    check_.settled_ = std::min(check_.settled_, open_.size());
  }
  open_.push_back(QuoteCheck::Open{mark, 0, static_cast<uint32_t>(at), {}});
}

// The next “ or ” in text from text[at] on, or with singleOpens the next “, ” or opening ‘: the
// mark, 0 when none follows. A ’ tells nothing (it may be an apostrophe), nor does a ‘ between
// letters.
char32_t nextTellingMark(std::string_view text, size_t at, bool singleOpens) {
  char32_t mark = 0;
  for (at = nextMark(text, at, mark); mark != 0; at = nextMark(text, at + kMarkLength, mark)) {
    if (mark == kOpenDouble || mark == kCloseDouble) return mark;
    if (singleOpens && mark == kOpenSingle && !isBetweenLetters(text, at)) return mark;
  }
  return 0;
}

// Whether the “ that is open outside the mark at text[at] stays open behind it: the next “ or ”,
// in this verse or the next ones, is a ” that closes it; with singleOpens also a ‘ that opens
// inside it.
bool VerseQuotes::doubleStaysOpen(size_t at, bool singleOpens) {
  char32_t next = nextTellingMark(text_, at + kMarkLength, singleOpens);
  for (size_t verses = 1; next == 0 && verses <= kQuoteLookaheadVerses; ++verses) {
    const ProofVerse* verse = ahead_.verseAfter(verses);
    if (verse == nullptr) return false;
    next = nextTellingMark(verse->text, 0, singleOpens);
  }
  return next == kCloseDouble || next == kOpenSingle;
}

void VerseQuotes::closingDouble(size_t at) {
  if (open_.empty()) return stray(at);
  if (open_.back().mark == kOpenDouble) return pop();
  mismatch(at);
  // A ” behind it is the one that closes the “, or a ‘ behind it opens inside the “: this one
  // stands for a ’. Else the ’ is missing, and this ” closes both.
  const bool standsForSingle = doubleStaysOpen(at, true);
  pop();
  if (!standsForSingle && !open_.empty() && open_.back().mark == kOpenDouble) pop();
}

void VerseQuotes::closingSingle(size_t at) {
  if (open_.empty()) return stray(at);
  if (open_.back().mark == kOpenSingle) return pop();
  mismatch(at);
  // A ” behind it closes the “, and this ’ closes nothing; else it stands for a ”. (A ‘ behind
  // it tells nothing here: it may open inside the “, or close nothing with the ’ one before.)
  if (!doubleStaysOpen(at, false)) pop();
}

void VerseQuotes::mismatch(size_t at) {
  const char32_t mark = markAt(text_, at);
  const char32_t open = open_.back().mark;
  add(at, ProofKey::kQuoteMismatch,
      utf8Of(mark) + std::string(texts::kWhile) + utf8Of(open) + std::string(texts::kFrom) +
          std::string(innermostRef()) + std::string(texts::kIsOpen) + utf8Of(closerOf(open)) +
          std::string(texts::kMissingOr) + utf8Of(mark) + std::string(texts::kFor) +
          utf8Of(closerOf(open)) + ")");
}

void VerseQuotes::stray(size_t at) {
  const char32_t mark = markAt(text_, at);
  add(at, ProofKey::kQuoteStray,
      utf8Of(mark) + std::string(texts::kWithoutAnOpening) + utf8Of(openerOf(mark)) + " (" +
          lastClosedText() + ")");
}

bool VerseQuotes::isApostrophe(size_t at) {
  if (isWordCharAt(text_, at + kMarkLength)) return true;
  if (!wordCharBefore(text_, at)) return false;
  if (open_.empty() || open_.back().mark != kOpenSingle) return true;
  return (text_[at - 1] == 's' || text_[at - 1] == 'S') && closingSingleFollows(at);
}

bool VerseQuotes::closingSingleFollows(size_t at) {
  QuoteAhead next = firstQuoteEvent(text_, at + kMarkLength);
  for (size_t verses = 1; next == QuoteAhead::kNothing && verses <= kQuoteLookaheadVerses;
       ++verses) {
    const ProofVerse* verse = ahead_.verseAfter(verses);
    if (verse == nullptr) return false;
    next = firstQuoteEvent(verse->text);
  }
  return next == QuoteAhead::kClosingSingle;
}

void QuoteCheck::startChapter(const ProofVerse& verse, std::string_view endedChapter,
                              ProofFindings& findings) {
  if (open_.empty()) return;
  size_t at = verse.text.find_first_not_of(' ');
  bool continued = at != std::string::npos;
  for (size_t k = 0; continued && k < open_.size(); ++k, at += kMarkLength)
    continued = markAt(verse.text, at) == open_[k].mark;
  if (!continued) reportUnclosed(endedChapter, findings);
}

size_t QuoteCheck::takeMark(const ProofVerse& verse, size_t at, QuoteLookahead& ahead,
                            ProofFindings& findings) {
  return VerseQuotes(*this, verse, ahead, findings).take(at);
}

void QuoteCheck::settleVerse(const ProofVerse& verse) {
  for (; settled_ < open_.size(); ++settled_) {
    open_[settled_].line = verse.lineAt(open_[settled_].at);
    open_[settled_].ref = verse.ref;
  }
  if (closedInVerse_) lastClosed_ = verse.ref;
  closedInVerse_ = false;
}

void QuoteCheck::endBook(std::string_view lastChapter, ProofFindings& findings) {
  reportUnclosed(lastChapter, findings);
  lastClosed_.clear();
}

void QuoteCheck::reportUnclosed(std::string_view chapter, ProofFindings& findings) {
  for (Open& open : open_)
    findings.add(ProofFinding{
        open.line, open.at, ProofKey::kQuoteUnclosed, std::move(open.ref), utf8Of(open.mark),
        utf8Of(open.mark) + std::string(texts::kNotClosedByChapter) + std::string(chapter)});
  open_.clear();
  settled_ = 0;
}

}  // namespace kelvoran
