// Words, punctuation and characters in one verse. A word is a run of letters with an apostrophe
// (’ or ') inside it, so that "don’t don’t" is one word twice and the "t" of it never a word of
// its own. Three full stops are an ellipsis, and "?!" and "!?" a way of writing, not faults.
#include "check/proof_words.h"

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

size_t wordEnd(std::u32string_view text, size_t start) {
  size_t end = start;
  while (end < text.size() &&
         (isWordChar(text[end]) ||
          (isApostrophe(text[end]) && end + 1 < text.size() && isWordChar(text[end + 1]))))
    ++end;
  return end;
}

bool sameWord(std::u32string_view a, std::u32string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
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
  VerseWords(const ProofVerse& verse, ProofFindings& findings)
      : verse_(verse), text_(verse.text), findings_(findings) {}

  void run() {
    for (size_t i = 0; i < text_.size();) {
      if (isWordChar(text_[i])) {
        i = takeWord(i);
      } else if (isPunctuation(text_[i])) {
        i = takePunctuation(i);
      } else {
        if (text_[i] != U' ') blanksOnly_ = false;
        ++i;
      }
    }
  }

 private:
  size_t takeWord(size_t start) {
    const size_t end = wordEnd(text_, start);
    const std::u32string_view word = text_.substr(start, end - start);
    if (blanksOnly_ && !lastWord_.empty() && sameWord(word, lastWord_)) {
      const std::string folded = foldedUtf8(word);
      findings_.add(verse_, start, ProofKey::kRepeatedWord, folded,
                    joined(texts::kRepeatedWord, folded, texts::kQuote));
    }
    lastWord_ = word;
    blanksOnly_ = true;
    return end;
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
    const std::string last = utf8Of(run.back());
    if (end < text_.size() && isWordChar(text_[end]))
      findings_.add(verse_, end - 1, ProofKey::kPunctNoSpaceAfter, last,
                    joined(texts::kNoSpaceAfter, last, texts::kQuote));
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
  std::u32string_view lastWord_;
  bool blanksOnly_ = false;  // only blanks since the end of lastWord_
};

}  // namespace

void checkWordsAndPunctuation(const ProofVerse& verse, ProofFindings& findings) {
  VerseWords(verse, findings).run();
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
