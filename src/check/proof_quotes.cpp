// The quotation marks of one verse in the order they stand, on the book's stack. After a finding
// the stack is repaired as the likelier fault would have it (the mark popped or pushed), so that
// one fault gives one finding, not a cascade. "A ‘ open" means the innermost open mark: a ’ at a
// word's end inside a “ nested in a ‘ cannot close the ‘ and is an apostrophe.
#include "check/proof_quotes.h"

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

}  // namespace

QuoteAhead firstQuoteEvent(std::u32string_view text, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == kOpenDouble || c == kCloseDouble || c == kOpenSingle) return QuoteAhead::kOtherMark;
    if (c == kCloseSingle && !(i + 1 < text.size() && isWordChar(text[i + 1])))
      return QuoteAhead::kClosingSingle;
  }
  return QuoteAhead::kNothing;
}

class VerseQuotes {
 public:
  VerseQuotes(QuoteCheck& check, const ProofVerse& verse, QuoteLookahead& ahead,
              ProofFindings& findings)
      : open_(check.open_),
        lastClosed_(check.lastClosed_),
        sawMarks_(check.sawMarks_),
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
  bool closingDoubleFollows(size_t at);
  bool isApostrophe(size_t at);
  bool closingSingleFollows(size_t at);
  void pop() {
    open_.pop_back();
    lastClosed_ = verse_.ref;
  }
  void mismatch(size_t at);
  void stray(size_t at);
  std::string lastClosedText() const {
    return lastClosed_.empty() ? std::string(texts::kNoneClosedYet)
                               : std::string(texts::kLastClosedIn) + lastClosed_;
  }
  void add(size_t at, ProofKey key, std::string message) {
    findings_.add(verse_, at, key, utf8Of(text_[at]), std::move(message));
  }

  std::vector<QuoteCheck::Open>& open_;
  std::string& lastClosed_;
  bool& sawMarks_;
  const ProofVerse& verse_;
  std::u32string_view text_;
  QuoteLookahead& ahead_;
  ProofFindings& findings_;
};

size_t VerseQuotes::take(size_t at) {
  const char32_t c = text_[at];
  if (c == kCloseSingle) {
    if (!isApostrophe(at)) closingSingle(at);
    return at;
  }
  sawMarks_ = true;
  if (c == kCloseDouble) {
    closingDouble(at);
    return at;
  }
  const size_t continuer = continuerAllowed(at) ? continuerLength(at) : 0;
  if (continuer > 0) return at + continuer - 1;
  if (c == kOpenSingle && at > 0 && isWordChar(text_[at - 1]) && at + 1 < text_.size() &&
      isWordChar(text_[at + 1])) {
    add(at, ProofKey::kQuoteApostrophe, utf8Of(c) + std::string(texts::kBetweenLetters));
  } else {
    opening(at);
  }
  return at;
}

// At the verse start, or after a stop with only blanks and closing marks between.
bool VerseQuotes::continuerAllowed(size_t at) const {
  while (at > 0 &&
         std::u32string_view(U" )]\u201D\u2019").find(text_[at - 1]) != std::u32string_view::npos)
    --at;
  return at == 0 || isStop(text_[at - 1]);
}

size_t VerseQuotes::continuerLength(size_t at) const {
  if (open_.empty() || at + open_.size() > text_.size()) return 0;
  for (size_t k = 0; k < open_.size(); ++k)
    if (text_[at + k] != open_[k].mark) return 0;
  return open_.size();
}

void VerseQuotes::opening(size_t at) {
  const char32_t mark = text_[at];
  if (open_.empty() && mark == kOpenSingle) {
    add(at, ProofKey::kQuoteLevel,
        utf8Of(mark) + std::string(texts::kOpensLevel) + "1" + std::string(texts::kExpected) +
            utf8Of(kOpenDouble) + "; " + lastClosedText() + ")");
  } else if (!open_.empty() && open_.back().mark == mark) {
    add(at, ProofKey::kQuoteNesting,
        utf8Of(mark) + std::string(texts::kOpenedWhile) + utf8Of(mark) + std::string(texts::kFrom) +
            open_.back().ref + std::string(texts::kIsStillOpen));
    open_.pop_back();
  }
  open_.push_back(QuoteCheck::Open{mark, verse_.lineAt(at), static_cast<uint32_t>(at), verse_.ref});
}

// Whether the next “ or ” after text[at], in this verse or the next ones, is a ”.
bool VerseQuotes::closingDoubleFollows(size_t at) {
  constexpr std::u32string_view kDoubleMarks = U"\u201C\u201D";
  size_t next = text_.find_first_of(kDoubleMarks, at + 1);
  if (next != std::u32string_view::npos) return text_[next] == kCloseDouble;
  for (size_t verses = 1; verses <= kQuoteLookaheadVerses; ++verses) {
    const ProofVerse* verse = ahead_.verseAfter(verses);
    if (verse == nullptr) return false;
    next = verse->text.find_first_of(kDoubleMarks);
    if (next != std::u32string::npos) return verse->text[next] == kCloseDouble;
  }
  return false;
}

void VerseQuotes::closingDouble(size_t at) {
  if (open_.empty()) return stray(at);
  if (open_.back().mark == kOpenDouble) return pop();
  mismatch(at);
  // A ” behind it is the one that closes the “: this one stands for a ’. Else the ’ is missing,
  // and this ” closes both.
  const bool standsForSingle = closingDoubleFollows(at);
  pop();
  if (!standsForSingle && !open_.empty() && open_.back().mark == kOpenDouble) pop();
}

void VerseQuotes::closingSingle(size_t at) {
  if (open_.empty()) return stray(at);
  if (open_.back().mark == kOpenSingle) return pop();
  mismatch(at);
  // A ” behind it closes the “, and this ’ closes nothing; else it stands for a ”.
  if (!closingDoubleFollows(at)) pop();
}

void VerseQuotes::mismatch(size_t at) {
  const char32_t mark = text_[at];
  const char32_t open = open_.back().mark;
  add(at, ProofKey::kQuoteMismatch,
      utf8Of(mark) + std::string(texts::kWhile) + utf8Of(open) + std::string(texts::kFrom) +
          open_.back().ref + std::string(texts::kIsOpen) + utf8Of(closerOf(open)) +
          std::string(texts::kMissingOr) + utf8Of(mark) + std::string(texts::kFor) +
          utf8Of(closerOf(open)) + ")");
}

void VerseQuotes::stray(size_t at) {
  const char32_t mark = text_[at];
  add(at, ProofKey::kQuoteStray,
      utf8Of(mark) + std::string(texts::kWithoutAnOpening) + utf8Of(openerOf(mark)) + " (" +
          lastClosedText() + ")");
}

bool VerseQuotes::isApostrophe(size_t at) {
  if (at + 1 < text_.size() && isWordChar(text_[at + 1])) return true;
  if (at == 0 || !isWordChar(text_[at - 1])) return false;
  if (open_.empty() || open_.back().mark != kOpenSingle) return true;
  return (text_[at - 1] == U's' || text_[at - 1] == U'S') && closingSingleFollows(at);
}

bool VerseQuotes::closingSingleFollows(size_t at) {
  QuoteAhead next = firstQuoteEvent(text_, at + 1);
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
  const size_t first = verse.text.find_first_not_of(U' ');
  bool continued = first != std::u32string::npos && first + open_.size() <= verse.text.size();
  for (size_t k = 0; continued && k < open_.size(); ++k)
    continued = verse.text[first + k] == open_[k].mark;
  if (!continued) reportUnclosed(endedChapter, findings);
}

size_t QuoteCheck::takeMark(const ProofVerse& verse, size_t at, QuoteLookahead& ahead,
                            ProofFindings& findings) {
  return VerseQuotes(*this, verse, ahead, findings).take(at);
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
}

}  // namespace kelvoran
