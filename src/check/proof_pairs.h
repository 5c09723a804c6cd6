// The pair check: round, square and curly brackets on one stack a chapter, so that a bracket may
// close in a later verse of its chapter. A bracket never closed, one closed by the wrong mark and
// a closing one without its opening are findings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvoran {

struct ProofVerse;
class ProofFindings;

class PairCheck {
 public:
  // The bracket at verse.text[at].
  void takeBracket(const ProofVerse& verse, size_t at, ProofFindings& findings);
  // Every bracket still open is a finding; the next chapter starts with none.
  void endChapter(ProofFindings& findings);

 private:
  struct Open {
    char32_t mark;
    uint32_t line, at;
    std::string ref;
  };
  std::vector<Open> open_;
};

}  // namespace kelvoran
