// The verses of an EXP file as the proofreading checks read them: a reference line starts a
// verse, the text lines behind it are its text, joined with one blank, and each character can be
// traced back to the line that holds it. Lines in front of the first reference line belong to
// no verse.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelvoran {

class TextFile;

struct ProofVerse {
  std::string ref;      // the reference line behind the marker, without blanks around it; UTF-8
  std::string book;     // the book and chapter the verse belongs to, as the reference line
  std::string chapter;  // names them (the chapter without leading zeros)
  uint32_t refLine = 0;
  std::u32string text;
  // Where each text line starts in text, and its line number; in order.
  std::vector<std::pair<uint32_t, uint32_t>> lineStarts;
  bool cut = false;  // the text was longer than kProofVerseCapacity; the rest is not in text

  // The line that holds text[at]; the reference line when the verse has no text.
  uint32_t lineAt(size_t at) const;
};

// The characters a verse's text holds at most.
inline constexpr size_t kProofVerseCapacity = size_t{64} * 1024;

class ProofVerseReader {
 public:
  // exp is open for reading; asUtf8 says how its bytes are read (appendDecoded).
  ProofVerseReader(TextFile& exp, bool asUtf8) : exp_(exp), asUtf8_(asUtf8) {}

  // The next verse into verse (its storage reused); false at the end of the file.
  bool next(ProofVerse& verse);

 private:
  bool readLine();
  void startVerse(ProofVerse& verse);
  void addText(ProofVerse& verse);

  TextFile& exp_;
  bool asUtf8_;
  std::string line_;
  uint32_t lineNumber_ = 0;
  bool haveMarkerLine_ = false;  // line_ is a reference line not yet taken
  std::string book_, chapter_;   // of the last reference line that named them
};

}  // namespace kelvoran
