// Words, punctuation and characters in one verse. A word is a run of letters with an apostrophe
// (’ or ') inside it, so that "don’t don’t" is one word twice and the "t" of it never a word of
// its own. Three full stops are an ellipsis, and "?!" and "!?" a way of writing, not faults.
#include "check/proof_words.h"

#include <array>
#include <bit>
#include <string_view>

#include "check/proof_characters.h"
#include "check/proof_findings.h"
#include "check/proof_verses.h"
#include "check/proof_word_bits.h"
#include "core/program_texts.h"
#include "platform/cp437.h"

namespace kelvoran {
namespace {

template <typename... Parts>
std::string joined(const Parts&... parts) {
  std::string text;
  (text.append(parts), ...);
  return text;
}

bool isApostrophe(char32_t c) {
  return c == kCloseSingle || c == U'\'';
}

// The end of the word whose letters run to text[at], where a byte beyond ASCII or an apostrophe
// stands: the rest of a word is rare, and kept out of the loop over words.
[[gnu::noinline]] size_t wordEnd(std::string_view text, size_t at) {
  while (at < text.size()) {
    const TextChar c = charAt(text, at);
    if (c.c < 128 && c.c != U'\'') return at;
    if (isApostrophe(c.c) ? isWordCharAt(text, at + c.length) : isWordChar(c.c)) {
      at += c.length;
    } else {
      return at;
    }
    at = asciiLettersEnd(text.data(), text.size(), at);
  }
  return at;
}

// Case is folded by a table for ASCII letters; only the rest is decoded and folded by its ranges.
// Folding keeps a character's length in UTF-8, so that words of one length alone can be the same.
constexpr std::array<uint8_t, 128> kAsciiFolded = [] {
  std::array<uint8_t, 128> folded{};
  for (size_t c = 0; c < folded.size(); ++c) folded[c] = static_cast<uint8_t>(c);
  for (size_t c = 'A'; c <= 'Z'; ++c) folded[c] = static_cast<uint8_t>(c + 0x20);
  return folded;
}();

// A word's first byte as the test before sameWord sees it: a letter in lower case, any byte beyond
// ASCII as one of them all, so that words whose first characters fold alike never differ here.
constexpr std::array<uint8_t, 256> kFirstFolded = [] {
  std::array<uint8_t, 256> folded{};
  for (size_t c = 0; c < folded.size(); ++c) folded[c] = static_cast<uint8_t>(c < 128 ? c : 128);
  for (size_t c = 'A'; c <= 'Z'; ++c) folded[c] = static_cast<uint8_t>(c + 0x20);
  return folded;
}();

bool sameWord(std::string_view a, std::string_view b) {
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const auto x = static_cast<uint8_t>(a[i]), y = static_cast<uint8_t>(b[j]);
    if (x < 128 && y < 128) {
      if (x != y && kAsciiFolded[x] != kAsciiFolded[y]) return false;
      ++i, ++j;
      continue;
    }
    const TextChar c = charAt(a, i), d = charAt(b, j);
    if (c.c != d.c && foldCase(c.c) != foldCase(d.c)) return false;
    i += c.length;
    j += d.length;
  }
  return true;
}

std::string foldedUtf8(std::string_view word) {
  std::string out;
  for (size_t at = 0; at < word.size();) {
    const TextChar c = charAt(word, at);
    appendUtf8(out, foldCase(c.c));
    at += c.length;
  }
  return out;
}

bool isFineRun(std::string_view run) {
  return run.size() == 1 || run == "..." || run == "?!" || run == "!?";
}

// The character that starts at text[at] as the text holds it.
std::string_view charText(std::string_view text, size_t at) {
  return text.substr(at, charAt(text, at).length);
}

class VerseWords {
 public:
  VerseWords(const ProofVerse& verse, ProofFindings& findings, MarkTaker& marks)
      : verse_(verse), text_(verse.text), findings_(findings), marks_(marks) {}

  // The runs of ASCII letters are found 64 bytes at a time from a bit for each byte, so that no
  // word waits for the scan of the one before; most words stand one blank, or a punctuation mark
  // and a blank, behind the word before, and everything else between two runs is taken a byte
  // or a character at a time. The scan's state is a local record, kept in registers, that goes
  // back to scan_ only around the rare calls that take a gap.
  void run() {
    Scan scan;
    for (size_t block = 0; block < verse_.bits.size(); ++block)
      takeBlock(scan, block * kWordBitsBlock, verse_.bits[block].letters);
    if (scan.runOpen) takeRun(scan, scan.runStart, text_.size());
    scan_ = scan;
    takeGap(text_.size());
  }

 private:
  // Of the scan of a verse: the word before, where the text is taken up to, and a run of letters
  // that goes on into the next block.
  struct Scan {
    size_t lastStart = 0, lastLength = 0;  // the word before; none while the length is 0
    size_t cursor = 0;                     // the text in front of it is taken
    size_t runStart = 0;
    uint64_t letterBehind = 0;  // 1 when the byte in front of the block is a letter
    bool blanksOnly = false;    // only blanks since the end of the word before
    bool runOpen = false;
  };

  // The runs of letters that start (a bit at the first letter) and end (a bit behind the last)
  // in the block at base, in order; a run may start in a block before and end in one after.
  void takeBlock(Scan& scan, size_t base, uint64_t letters) {
    const uint64_t behindLetter = (letters << 1) | scan.letterBehind;
    scan.letterBehind = letters >> 63;
    uint64_t starts = letters & ~behindLetter, ends = ~letters & behindLetter;
    if (scan.runOpen && ends != 0) {
      takeRun(scan, scan.runStart, base + static_cast<size_t>(std::countr_zero(ends)));
      ends &= ends - 1;
      scan.runOpen = false;
    }
    while (starts != 0) {
      const size_t start = base + static_cast<size_t>(std::countr_zero(starts));
      starts &= starts - 1;
      if (ends == 0) {
        scan.runStart = start;
        scan.runOpen = true;
        return;
      }
      takeRun(scan, start, base + static_cast<size_t>(std::countr_zero(ends)));
      ends &= ends - 1;
    }
  }

  // The letters text[start, lettersEnd), unless a word before went on over them. Behind a word,
  // one blank keeps it the word before; a punctuation mark alone between the word and a blank
  // can only make a lower-case letter after a full stop a finding. Both are told without a
  // branch of their own.
  void takeRun(Scan& scan, size_t start, size_t lettersEnd) {
    if (start < scan.cursor) return;
    const char* const bytes = text_.data();
    const size_t gap = start - scan.cursor;
    const char first = bytes[scan.cursor];
    const bool usual =
        start > 0 && (static_cast<int>(bytes[start - 1] == ' ') &
                      (static_cast<int>(gap == 1) |
                       (static_cast<int>(gap == 2) &
                        static_cast<int>((byteClass(first) & kBytePunctuation) != 0))));
    if (usual) {
      scan.blanksOnly = static_cast<int>(scan.blanksOnly) & static_cast<int>(gap == 1);
      // A letter behind a full stop here is ASCII, in lower case when it has the bit 0x20. The
      // full stop is tested first: the case of a word's first letter is a branch no machine
      // foretells.
      if (first == '.' && (bytes[start] & 0x20) != 0) checkCapital(scan.cursor + 1);
    } else {
      scan_ = scan;
      takeGap(start);
      scan = scan_;
      if (start < scan.cursor) return;
    }
    scan.cursor = takeWord(scan, start, lettersEnd);
  }

  // Everything from the cursor up to text[to], where no ASCII letter stands: blanks, punctuation,
  // marks and the words that begin with a letter beyond ASCII, which may go on behind it.
  [[gnu::noinline]] void takeGap(size_t to) {
    size_t i = scan_.cursor;
    while (i < to) {
      const uint8_t classes = byteClass(text_[i]);
      if (text_[i] == ' ') {
        ++i;
      } else if ((classes & kBytePunctuation) != 0) {
        i = takePunctuation(i);
      } else {
        i = takeRare(i, classes);
      }
    }
    scan_.cursor = i;
  }

  // A letter beyond ASCII starts a word; any other character is a mark or a plain one.
  size_t takeRare(size_t at, uint8_t classes) {
    if ((classes & kByteWide) != 0 && isWideWordChar(charAt(text_, at).c))
      return takeWord(scan_, at, at);
    scan_.blanksOnly = false;
    return (classes & kBytePlain) == 0 ? marks_.takeMark(verse_, at) : at + 1;
  }

  // The word from start whose ASCII letters run to lettersEnd; returns its end. It is compared
  // with the one before only when their lengths and their first letters match, which is seldom:
  // the three tests are joined into one, so that only that seldom branch is taken. The verse's
  // text ends in a 0 byte (it is a std::string), which ends every scan that looks one byte ahead.
  size_t takeWord(Scan& scan, size_t start, size_t lettersEnd) {
    const char* const bytes = text_.data();
    size_t end = lettersEnd;
    if ((byteClass(bytes[end]) & kByteWordGoesOn) != 0) end = wordEnd(text_, end);
    const size_t length = end - start;
    const size_t differs =
        (length ^ scan.lastLength) | static_cast<size_t>(!scan.blanksOnly) |
        static_cast<size_t>(kFirstFolded[static_cast<uint8_t>(bytes[start])] ^
                            kFirstFolded[static_cast<uint8_t>(bytes[scan.lastStart])]);
    if (differs == 0) compareWords(start, scan.lastStart, length);
    scan.lastStart = start;
    scan.lastLength = length;
    scan.blanksOnly = true;
    return end;
  }

  [[gnu::noinline]] void compareWords(size_t start, size_t lastStart, size_t length) {
    if (sameWord(text_.substr(start, length), text_.substr(lastStart, length)))
      reportRepeated(start, length);
  }

  void reportRepeated(size_t start, size_t length) {
    const std::string folded = foldedUtf8(text_.substr(start, length));
    findings_.add(verse_, start, ProofKey::kRepeatedWord, folded,
                  joined(texts::kRepeatedWord, folded, texts::kQuote));
  }

  size_t takePunctuation(size_t start) {
    size_t end = start;
    while (end < text_.size() && (byteClass(text_[end]) & kBytePunctuation) != 0) ++end;
    const std::string_view run = text_.substr(start, end - start);
    const bool ellipsis = run == "...";
    if (!ellipsis && start > 0 && text_[start - 1] == ' ')
      findings_.add(verse_, start, ProofKey::kPunctSpaceBefore, std::string(run.substr(0, 1)),
                    joined(texts::kSpaceBefore, run.substr(0, 1), texts::kQuote));
    if (!isFineRun(run))
      findings_.add(verse_, start, ProofKey::kPunctDouble, std::string(run),
                    joined(texts::kDoubledPunctuation, run, texts::kQuote));
    if (isWordCharAt(text_, end)) {
      const std::string_view last = run.substr(run.size() - 1);
      findings_.add(verse_, end - 1, ProofKey::kPunctNoSpaceAfter, std::string(last),
                    joined(texts::kNoSpaceAfter, last, texts::kQuote));
    }
    if (run == ".") checkCapital(end);
    scan_.blanksOnly = false;
    return end;
  }

  void checkCapital(size_t afterStop) {
    size_t next = afterStop;
    while (next < text_.size() && text_[next] == ' ') ++next;
    if (next == afterStop || next == text_.size() || !isLowerCase(charAt(text_, next).c)) return;
    const std::string_view letter = charText(text_, next);
    findings_.add(verse_, next, ProofKey::kCapital, std::string(letter),
                  joined(texts::kLowerCase, letter, texts::kAfterMark, ".", texts::kQuote));
  }

  const ProofVerse& verse_;
  std::string_view text_;
  ProofFindings& findings_;
  MarkTaker& marks_;
  Scan scan_;  // the scan's state while a gap is taken
};

}  // namespace

void checkWordsAndPunctuation(const ProofVerse& verse, ProofFindings& findings, MarkTaker& marks) {
  VerseWords(verse, findings, marks).run();
}

void CharacterTally::note(Seen& seen, const ProofVerse& verse, size_t at) {
  seen.line = verse.lineAt(at);
  seen.at = static_cast<uint32_t>(at);
  seen.ref = verse.ref;
}

void CharacterTally::report(ProofFindings& findings) const {
  for (const auto& [c, seen] : seen_) {
    const std::string count =
        seen.count == 1 ? std::string(texts::kOnce)
                        : std::to_string(seen.count) + std::string(texts::kTimesFirstHere);
    findings.add(ProofFinding{
        seen.line, seen.at, ProofKey::kCharacter, seen.ref, codePointName(c),
        joined(texts::kCharacter, utf8Of(c), texts::kQuote, " ", codePointName(c), ": ", count)});
  }
}

}  // namespace kelvoran
