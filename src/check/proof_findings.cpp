// The proofreading keys by name, and the gathering of a file's findings. The checks find faults
// in the order of their own passes (an unclosed mark only at the chapter's end, a character's
// finding only at the file's end), so the list is put in the file's order at the end.
#include "check/proof_findings.h"

#include <algorithm>
#include <array>

#include "check/accepted_findings.h"
#include "check/proof_verses.h"

namespace kelvoran {
namespace {

constexpr std::array<std::string_view, 13> kKeyNames = {
    "repeated-word",      "pair",
    "quote-nesting",      "quote-level",
    "quote-mismatch",     "quote-stray",
    "quote-unclosed",     "quote-apostrophe",
    "punct-space-before", "punct-no-space-after",
    "punct-double",       "capital",
    "character",
};

}  // namespace

std::string_view keyName(ProofKey key) {
  return kKeyNames[static_cast<size_t>(key)];
}

std::optional<ProofKey> keyNamed(std::string_view name) {
  for (size_t i = 0; i < kKeyNames.size(); ++i)
    if (kKeyNames[i] == name) return static_cast<ProofKey>(i);
  return std::nullopt;
}

bool isQuoteKey(ProofKey key) {
  return key >= ProofKey::kQuoteNesting && key <= ProofKey::kQuoteApostrophe;
}

void ProofFindings::add(const ProofVerse& verse, size_t at, ProofKey key, std::string detail,
                        std::string message) {
  if (isAccepted(verse.ref, key, detail)) return;
  findings_.push_back(ProofFinding{verse.lineAt(at), static_cast<uint32_t>(at), key, verse.ref,
                                   std::move(detail), std::move(message)});
}

void ProofFindings::add(ProofFinding finding) {
  if (isAccepted(finding.ref, finding.key, finding.detail)) return;
  findings_.push_back(std::move(finding));
}

bool ProofFindings::isAccepted(std::string_view ref, ProofKey key, std::string_view detail) const {
  return accepted_.matches(ref, keyName(key), detail);
}

void ProofFindings::dropQuoteFindings() {
  std::erase_if(findings_, [](const ProofFinding& finding) { return isQuoteKey(finding.key); });
}

std::vector<ProofFinding> ProofFindings::takeInOrder() {
  std::stable_sort(findings_.begin(), findings_.end(),
                   [](const ProofFinding& a, const ProofFinding& b) {
                     return a.line != b.line ? a.line < b.line : a.at < b.at;
                   });
  return std::move(findings_);
}

}  // namespace kelvoran
