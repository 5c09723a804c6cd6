// Words, punctuation and characters in one verse. A word is a run of letters with an apostrophe
// (’ or ') inside it, so that "don’t don’t" is one word twice and the "t" of it never a word of
// its own. Three full stops are an ellipsis, and "?!" and "!?" a way of writing, not faults.
#include "check/proof_words.h"

#include <array>
#include <string_view>

#include "check/proof_characters.h"
#include "check/proof_findings.h"
#include "check/proof_verses.h"
#include "core/program_texts.h"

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

// A to Z and a to z are the code points whose lower-case form (bit 5 set) is one of a to z.
bool isAsciiLetter(char32_t c) {
  return (c | 0x20U) - U'a' < 26U;
}

// ASCII letters are passed over in a loop of their own, which the verse text's terminating 0
// ends; the rest of a word is rare.
size_t wordEnd(std::u32string_view text, size_t start) {
  const char32_t* chars = text.data();
  size_t end = start;
  for (;;) {
    while (isAsciiLetter(chars[end])) ++end;
    if (end == text.size()) return end;
    const char32_t c = text[end];
    if (c < 128 && c != U'\'') return end;
    if (isWordChar(c) || (isApostrophe(c) && end + 1 < text.size() && isWordChar(text[end + 1]))) {
      ++end;
    } else {
      return end;
    }
  }
}

// Case is folded by a table for ASCII letters; only the rest is folded by its ranges.
constexpr std::array<char32_t, 128> kAsciiFolded = [] {
  std::array<char32_t, 128> folded{};
  for (size_t c = 0; c < folded.size(); ++c) folded[c] = static_cast<char32_t>(c);
  for (char32_t c = U'A'; c <= U'Z'; ++c) folded[c] = c + 0x20;
  return folded;
}();

bool sameWord(const char32_t* a, const char32_t* b, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (a[i] == b[i]) continue;
    if (a[i] < 128 && b[i] < 128) {
      if (kAsciiFolded[a[i]] != kAsciiFolded[b[i]]) return false;
    } else if (foldCase(a[i]) != foldCase(b[i])) {
      return false;
    }
  }
  return true;
}

std::string foldedUtf8(std::u32string_view word) {
  std::string out;
  for (const char32_t c : word) out += utf8Of(foldCase(c));
  return out;
}

bool isFineRun(std::u32string_view run) {
  return run.size() == 1 || run == U"..." || run == U"?!" || run == U"!?";
}

class VerseWords {
 public:
  VerseWords(const ProofVerse& verse, ProofFindings& findings, MarkTaker& marks)
      : verse_(verse), text_(verse.text), findings_(findings), marks_(marks) {}

  // Blanks and letters are most of a text, and are told apart first. A word's inner apostrophe
  // is no mark: a letter follows it.
  void run() {
    const char32_t* chars = text_.data();
    for (size_t i = 0; i < text_.size();) {
      const char32_t c = chars[i];
      if (isAsciiLetter(c)) {
        i = takeWords(i);
      } else if (c == U' ') {
        ++i;
      } else if (isPunctuation(c)) {
        i = takePunctuation(i);
      } else {
        i = takeRare(i);
      }
    }
  }

 private:
  // A letter beyond ASCII starts a word; any other character is a mark or a plain one.
  size_t takeRare(size_t at) {
    const char32_t c = text_[at];
    if (c >= 128 && isWideWordChar(c)) return takeWords(at);
    blanksOnly_ = false;
    if (c >= 128 || (kAsciiClasses[c] & kAsciiPlain) == 0) at = marks_.takeMark(verse_, at);
    return at + 1;
  }

  // The words from start on while one blank and a letter follow each: most of a text. A word is
  // compared with the one before only when their lengths match, which is seldom.
  size_t takeWords(size_t start) {
    const char32_t* chars = text_.data();
    for (;;) {
      size_t end = start;
      while (isAsciiLetter(chars[end])) ++end;
      if (chars[end] >= 128 || chars[end] == U'\'') end = wordEnd(text_, end);
      const size_t length = end - start;
      if (length == lastLength_ && blanksOnly_ &&
          sameWord(chars + start, chars + lastStart_, length))
        reportRepeated(start, length);
      lastStart_ = start;
      lastLength_ = length;
      blanksOnly_ = true;
      if (chars[end] != U' ' || !isAsciiLetter(chars[end + 1])) return end;
      start = end + 1;
    }
  }

  void reportRepeated(size_t start, size_t length) {
    const std::string folded = foldedUtf8(text_.substr(start, length));
    findings_.add(verse_, start, ProofKey::kRepeatedWord, folded,
                  joined(texts::kRepeatedWord, folded, texts::kQuote));
  }

  size_t takePunctuation(size_t start) {
    size_t end = start;
    while (end < text_.size() && isPunctuation(text_[end])) ++end;
    const std::u32string_view run = text_.substr(start, end - start);
    const bool ellipsis = run == U"...";
    if (!ellipsis && start > 0 && text_[start - 1] == U' ')
      findings_.add(verse_, start, ProofKey::kPunctSpaceBefore, utf8Of(run[0]),
                    joined(texts::kSpaceBefore, utf8Of(run[0]), texts::kQuote));
    if (!isFineRun(run))
      findings_.add(verse_, start, ProofKey::kPunctDouble, utf8Of(run),
                    joined(texts::kDoubledPunctuation, utf8Of(run), texts::kQuote));
    if (end < text_.size() && isWordChar(text_[end])) {
      const std::string last = utf8Of(run.back());
      findings_.add(verse_, end - 1, ProofKey::kPunctNoSpaceAfter, last,
                    joined(texts::kNoSpaceAfter, last, texts::kQuote));
    }
    if (run == U".") checkCapital(end);
    blanksOnly_ = false;
    return end;
  }

  void checkCapital(size_t afterStop) {
    size_t next = afterStop;
    while (next < text_.size() && text_[next] == U' ') ++next;
    if (next == afterStop || next == text_.size() || !isLowerCase(text_[next])) return;
    const std::string letter = utf8Of(text_[next]);
    findings_.add(verse_, next, ProofKey::kCapital, letter,
                  joined(texts::kLowerCase, letter, texts::kAfterMark, ".", texts::kQuote));
  }

  const ProofVerse& verse_;
  std::u32string_view text_;
  ProofFindings& findings_;
  MarkTaker& marks_;
  size_t lastStart_ = 0, lastLength_ = 0;  // the word before; none while the length is 0
  bool blanksOnly_ = false;                // only blanks since the end of the word before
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
