// The quotation check: the curly marks “ ” (levels 1 and 3) and ‘ ’ (level 2) on one stack a
// book, carried across verses and chapters. A continuer (the open marks again, outermost first,
// as a new paragraph of a long speech repeats them) is taken at a verse start and after a full
// stop, a question or exclamation mark, a semicolon or a colon; ’ is told from an apostrophe by
// the letters around it and, for a word-final s’, by the closing marks that follow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

struct ProofVerse;
class ProofFindings;

// What a text holds first of a closing ’ (one that no letter follows) and the other marks “ ” ‘.
// A ‘ ends the search as a “ or a ” does: a ’ behind it closes that ‘ and not one before it.
enum class QuoteAhead { kNothing, kClosingSingle, kOtherMark };
QuoteAhead firstQuoteEvent(std::string_view text, size_t from = 0);

// The verses after the one being checked, as far as the check looks.
class QuoteLookahead {
 public:
  // The verse `verses` after the current one; nullptr beyond its book or the file.
  virtual const ProofVerse* verseAfter(size_t verses) = 0;

 protected:
  ~QuoteLookahead() = default;
};

// A word-final s’ is an apostrophe when a closing ’ follows within this many verses after its
// own; a mismatched closing mark is judged by the next “ or ” within as many.
inline constexpr size_t kQuoteLookaheadVerses = 29;

class QuoteCheck {
 public:
  // The first verse of a chapter after `endedChapter` of the same book: the marks still open are
  // findings unless the verse begins with a continuer.
  void startChapter(const ProofVerse& verse, std::string_view endedChapter,
                    ProofFindings& findings);
  // The mark “ ” ‘ or ’ that starts at verse.text[at], the marks before it taken; returns the
  // offset behind the last character it took (a continuer takes all its marks).
  size_t takeMark(const ProofVerse& verse, size_t at, QuoteLookahead& ahead,
                  ProofFindings& findings);
  // The marks still open at the end of the book's last chapter are findings.
  void endBook(std::string_view lastChapter, ProofFindings& findings);
  // The verse whose marks were taken has ended: the open marks and the last closing one of it
  // are given its reference.
  void endVerse(const ProofVerse& verse) {
    if (settled_ < open_.size() || closedInVerse_) settleVerse(verse);
  }
  // Whether the file so far holds a “, a ” or a ‘.
  bool sawMarks() const { return sawMarks_; }

 private:
  friend class VerseQuotes;
  // A mark opened in the verse being checked is given its line and reference only when the verse
  // ends, and most are closed by then.
  struct Open {
    char32_t mark;
    uint32_t line, at;
    std::string ref;
  };
  void settleVerse(const ProofVerse& verse);
  void reportUnclosed(std::string_view chapter, ProofFindings& findings);

  std::vector<Open> open_;
  size_t settled_ = 0;          // the open marks below it have their line and reference
  std::string lastClosed_;      // the verse of the book's last closing mark; empty before one
  bool closedInVerse_ = false;  // the last closing mark is in the verse being checked
  bool sawMarks_ = false;
};

}  // namespace kelvoran
