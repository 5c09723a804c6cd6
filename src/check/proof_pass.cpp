// The pass keeps a window of the verses read ahead, which the quotation check looks into for a
// word-final s’ and a mismatched closing mark; every other check sees each verse once, in order.
// Memory stays that of the window and of the findings, whatever the size of the file.
#include "check/proof_pass.h"

#include <deque>

#include "check/proof_characters.h"
#include "check/proof_pairs.h"
#include "check/proof_quotes.h"
#include "check/proof_verses.h"
#include "check/proof_words.h"

namespace kelvoran {
namespace {

// Verses read ahead and passed are kept for their storage, up to this many.
constexpr size_t kSpareVerses = kQuoteLookaheadVerses + 2;

class ProofPass final : public QuoteLookahead {
 public:
  ProofPass(TextFile& exp, bool asUtf8, const AcceptedFindings& accepted)
      : reader_(exp, asUtf8), findings_(accepted) {}

  ProofResult run();
  const ProofVerse* verseAfter(size_t verses) override;

 private:
  bool fill(size_t count);
  void takeVerse(const ProofVerse& verse);
  void crossBoundary(const ProofVerse& verse);
  void scanMarks(const ProofVerse& verse);

  ProofVerseReader reader_;
  std::deque<ProofVerse> window_;  // the front is the verse being checked
  std::vector<ProofVerse> spare_;
  ProofFindings findings_;
  PairCheck pairs_;
  QuoteCheck quotes_;
  CharacterTally tally_;
  bool started_ = false;
  std::string book_, chapter_;  // of the last verse checked
  ProofResult result_;
};

ProofResult ProofPass::run() {
  while (fill(1)) {
    takeVerse(window_.front());
    if (spare_.size() < kSpareVerses) spare_.push_back(std::move(window_.front()));
    window_.pop_front();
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
  if (!fill(verses + 1) || window_[verses].book != window_.front().book) return nullptr;
  return &window_[verses];
}

bool ProofPass::fill(size_t count) {
  while (window_.size() < count) {
    ProofVerse verse;
    if (!spare_.empty()) {
      verse = std::move(spare_.back());
      spare_.pop_back();
    }
    if (!reader_.next(verse)) return false;
    window_.push_back(std::move(verse));
  }
  return true;
}

void ProofPass::takeVerse(const ProofVerse& verse) {
  crossBoundary(verse);
  checkWordsAndPunctuation(verse, findings_);
  scanMarks(verse);
  ++result_.verses;
  if (verse.cut) result_.cutVerses.push_back(verse.ref);
}

// The pair, quotation and character checks in one scan: their characters are few, and most of
// a text is passed over at the cost of one look-up a character.
void ProofPass::scanMarks(const ProofVerse& verse) {
  const std::u32string& text = verse.text;
  for (size_t at = 0; at < text.size(); ++at) {
    const char32_t c = text[at];
    if (c < 128) {
      if ((kAsciiClasses[c] & kAsciiPlain) != 0) continue;
      if ((kAsciiClasses[c] & kAsciiBracket) != 0) {
        pairs_.takeBracket(verse, at, findings_);
      } else {
        tally_.take(c, verse, at);
      }
    } else if (isQuotationMark(c)) {
      at = quotes_.takeMark(verse, at, *this, findings_);
    } else if (!isWideUsualCharacter(c)) {
      tally_.take(c, verse, at);
    }
  }
}

// A new book ends the chapter and the book before it; a new chapter ends the chapter before it.
void ProofPass::crossBoundary(const ProofVerse& verse) {
  if (started_ && verse.book != book_) {
    pairs_.endChapter(findings_);
    quotes_.endBook(chapter_, findings_);
  } else if (started_ && verse.chapter != chapter_) {
    pairs_.endChapter(findings_);
    quotes_.startChapter(verse, chapter_, findings_);
  }
  started_ = true;
  book_ = verse.book;
  chapter_ = verse.chapter;
}

}  // namespace

ProofResult proofreadExp(TextFile& exp, bool asUtf8, const AcceptedFindings& accepted) {
  return ProofPass(exp, asUtf8, accepted).run();
}

}  // namespace kelvoran
