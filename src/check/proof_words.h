// The proofreading checks of words, punctuation and characters: a word typed twice, a blank
// before a punctuation mark or none after it, two marks in a row, a lower-case letter after a
// full stop, and the characters beyond the usual ones of a text, counted over the whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace kelvoran {

struct ProofVerse;
class ProofFindings;

// The checks of the pass that take the characters the word checks pass over: every one but
// letters, blanks, punctuation and the plain ASCII ones (digits and ' " -).
class MarkTaker {
 public:
  // The character that starts at verse.text[at]; returns the offset behind the last character
  // it took.
  virtual size_t takeMark(const ProofVerse& verse, size_t at) = 0;

 protected:
  ~MarkTaker() = default;
};

// The word checks (repeated-word) and the punctuation checks (punct-*, capital) of one verse,
// in one scan with the marks, which go to marks as they stand.
void checkWordsAndPunctuation(const ProofVerse& verse, ProofFindings& findings, MarkTaker& marks);

// The character check: each character found once a file, at its first place, with its count.
class CharacterTally {
 public:
  // The character c that starts at verse.text[at], one that is not usual.
  void take(char32_t c, const ProofVerse& verse, size_t at) {
    Seen& seen = seen_[c];
    if (seen.count++ == 0) note(seen, verse, at);
  }
  // The findings of the whole file, once it has been read.
  void report(ProofFindings& findings) const;

 private:
  struct Seen {
    uint64_t count = 0;
    uint32_t line = 0, at = 0;
    std::string ref;
  };
  static void note(Seen& seen, const ProofVerse& verse, size_t at);
  std::unordered_map<char32_t, Seen> seen_;
};

}  // namespace kelvoran
