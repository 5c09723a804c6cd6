// The findings of the proofreading checks: their keys, the record of one finding, and the list a
// file's findings are gathered in, without those the accepted-findings file names, to be handed
// out in the order of the file when the file has been read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

class AcceptedFindings;
struct ProofVerse;

enum class ProofKey {
  kRepeatedWord,
  kPair,
  kQuoteNesting,
  kQuoteLevel,
  kQuoteMismatch,
  kQuoteStray,
  kQuoteUnclosed,
  kQuoteApostrophe,
  kPunctSpaceBefore,
  kPunctNoSpaceAfter,
  kPunctDouble,
  kCapital,
  kCharacter,
};

// "repeated-word", "quote-stray", ...: the KEY a finding is shown and accepted by.
std::string_view keyName(ProofKey key);
std::optional<ProofKey> keyNamed(std::string_view name);
bool isQuoteKey(ProofKey key);

struct ProofFinding {
  uint32_t line = 0;
  uint32_t at = 0;  // the byte in the verse's text, for the order within a line
  ProofKey key = ProofKey::kRepeatedWord;
  std::string ref;     // UTF-8
  std::string detail;  // the word, the mark or the code point the finding names; UTF-8
  std::string message;
};

class ProofFindings {
 public:
  // accepted: the findings that are not to be reported; it outlives this list.
  explicit ProofFindings(const AcceptedFindings& accepted) : accepted_(accepted) {}

  // A finding at the byte text[at] of verse, unless it is accepted.
  void add(const ProofVerse& verse, size_t at, ProofKey key, std::string detail,
           std::string message);
  // The same for a finding whose place is known by its line and reference alone.
  void add(ProofFinding finding);
  bool isAccepted(std::string_view ref, ProofKey key, std::string_view detail) const;
  void dropQuoteFindings();
  // The findings in the order of the file; the list is empty afterwards.
  std::vector<ProofFinding> takeInOrder();

 private:
  const AcceptedFindings& accepted_;
  std::vector<ProofFinding> findings_;
};

}  // namespace kelvoran
