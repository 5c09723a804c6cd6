// Brackets in the order they stand. A bracket closed by the wrong mark is taken as closed, so
// that one fault gives one finding.
#include "check/proof_pairs.h"

#include "check/proof_characters.h"
#include "check/proof_findings.h"
#include "check/proof_verses.h"
#include "core/program_texts.h"

namespace kelvoran {
namespace {

// The opening bracket a closing one belongs to; 0 for any other character.
char32_t openingOf(char32_t c) {
  switch (c) {
    case U')':
      return U'(';
    case U']':
      return U'[';
    case U'}':
      return U'{';
    default:
      return 0;
  }
}

bool isOpening(char32_t c) {
  return c == U'(' || c == U'[' || c == U'{';
}

std::string quotedMark(char32_t c) {
  return std::string(texts::kQuote) + utf8Of(c);
}

}  // namespace

void PairCheck::takeBracket(const ProofVerse& verse, size_t at, ProofFindings& findings) {
  const char32_t c = static_cast<uint8_t>(verse.text[at]);
  if (isOpening(c)) {
    open_.push_back(Open{c, verse.lineAt(at), static_cast<uint32_t>(at), verse.ref});
    return;
  }
  const char32_t opening = openingOf(c);
  if (open_.empty()) {
    findings.add(verse, at, ProofKey::kPair, utf8Of(c),
                 quotedMark(c) + std::string(texts::kPairWithoutOpening) + utf8Of(opening) +
                     std::string(texts::kQuote));
    return;
  }
  if (open_.back().mark != opening)
    findings.add(verse, at, ProofKey::kPair, utf8Of(c),
                 quotedMark(open_.back().mark) + std::string(texts::kPairClosedBy) + utf8Of(c) +
                     std::string(texts::kQuote));
  open_.pop_back();
}

void PairCheck::endChapter(ProofFindings& findings) {
  for (Open& open : open_)
    findings.add(ProofFinding{open.line, open.at, ProofKey::kPair, std::move(open.ref),
                              utf8Of(open.mark),
                              quotedMark(open.mark) + std::string(texts::kPairNotClosed)});
  open_.clear();
}

}  // namespace kelvoran
