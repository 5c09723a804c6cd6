// The pass keeps a window of the verses read ahead, which the quotation check looks into for a
// word-final s’ and a mismatched closing mark; every other check sees each verse once, in order.
// Memory stays that of the window and of the findings, whatever the size of the file.
#include "check/proof_pass.h"

#include <array>

#include "check/proof_characters.h"
#include "check/proof_pairs.h"
#include "check/proof_quotes.h"
#include "check/proof_verses.h"
#include "check/proof_words.h"

namespace kelvoran {
namespace {

// The verse being checked and the verses the quotation check looks ahead into.
constexpr size_t kWindowVerses = kQuoteLookaheadVerses + 1;

class ProofPass final : public QuoteLookahead, public MarkTaker {
 public:
  ProofPass(TextFile& exp, bool asUtf8, const AcceptedFindings& accepted)
      : reader_(exp, asUtf8), findings_(accepted) {}

  ProofResult run();
  const ProofVerse* verseAfter(size_t verses) override;
  size_t takeMark(const ProofVerse& verse, size_t at) override;

 private:
  bool fill(size_t count);
  void takeVerse(const ProofVerse& verse);
  void crossBoundary(const ProofVerse& verse);

  ProofVerse& windowAt(size_t verses) { return window_[(front_ + verses) % kWindowVerses]; }

  ProofVerseReader reader_;
  // A ring whose verses keep their storage from one verse to the next: the one at front_ is
  // being checked, and filled_ of them are read.
  std::array<ProofVerse, kWindowVerses> window_;
  size_t front_ = 0, filled_ = 0;
  ProofFindings findings_;
  PairCheck pairs_;
  QuoteCheck quotes_;
  CharacterTally tally_;
  bool started_ = false;
  uint32_t bookNumber_ = 0, chapterNumber_ = 0;  // of the last verse checked
  std::string chapter_;
  ProofResult result_;
};

ProofResult ProofPass::run() {
  while (fill(1)) {
    takeVerse(windowAt(0));
    front_ = (front_ + 1) % kWindowVerses;
    --filled_;
  }
  if (started_) {
    pairs_.endChapter(findings_);
    quotes_.endBook(chapter_, findings_);
  }
  tally_.report(findings_);
  result_.quotationChecked = quotes_.sawMarks();
  if (!result_.quotationChecked) findings_.dropQuoteFindings();
  result_.findings = findings_.takeInOrder();
  return std::move(result_);
}

const ProofVerse* ProofPass::verseAfter(size_t verses) {
  if (!fill(verses + 1) || windowAt(verses).bookNumber != windowAt(0).bookNumber) return nullptr;
  return &windowAt(verses);
}

bool ProofPass::fill(size_t count) {
  while (filled_ < count) {
    if (!reader_.next(windowAt(filled_))) return false;
    ++filled_;
  }
  return true;
}

void ProofPass::takeVerse(const ProofVerse& verse) {
  crossBoundary(verse);
  checkWordsAndPunctuation(verse, findings_, *this);
  quotes_.endVerse(verse);
  ++result_.verses;
  if (verse.cut) result_.cutVerses.push_back(verse.ref);
}

// The pair, quotation and character checks: their characters are few, and the word checks'
// scan hands them over.
size_t ProofPass::takeMark(const ProofVerse& verse, size_t at) {
  const TextChar c = charAt(verse.text, at);
  if (c.c < 128) {
    if ((kByteClasses[c.c] & kByteBracket) != 0) {
      pairs_.takeBracket(verse, at, findings_);
    } else {
      tally_.take(c.c, verse, at);
    }
  } else if (isQuotationMark(c.c)) {
    return quotes_.takeMark(verse, at, *this, findings_);
  } else if (!isWideUsualCharacter(c.c)) {
    tally_.take(c.c, verse, at);
  }
  return at + c.length;
}

// A new book ends the chapter and the book before it; a new chapter ends the chapter before it.
void ProofPass::crossBoundary(const ProofVerse& verse) {
  if (started_ && verse.chapterNumber == chapterNumber_) return;
  if (started_ && verse.bookNumber != bookNumber_) {
    pairs_.endChapter(findings_);
    quotes_.endBook(chapter_, findings_);
  } else if (started_) {
    pairs_.endChapter(findings_);
    quotes_.startChapter(verse, chapter_, findings_);
  }
  started_ = true;
  bookNumber_ = verse.bookNumber;
  chapterNumber_ = verse.chapterNumber;
  chapter_ = verse.chapter;
}

}  // namespace

ProofResult proofreadExp(TextFile& exp, bool asUtf8, const AcceptedFindings& accepted) {
  return ProofPass(exp, asUtf8, accepted).run();
}

}  // namespace kelvoran
