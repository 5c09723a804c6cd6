// The verses of an EXP file as the proofreading checks read them: a reference line starts a
// verse, the text lines behind it are its text as UTF-8, joined with one blank, and each byte can
// be traced back to the line that holds it. Lines in front of the first reference line belong to
// no verse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/proof_word_bits.h"

namespace kelvoran {

class TextFile;

struct ProofVerse {
  std::string ref;  // the reference line behind the marker, without blanks around it; UTF-8
  // The book and the chapter the verse belongs to, as the reference line names them, counted
  // from the start of the file: two verses of one book hold the same book number, of one chapter
  // the same chapter number. chapter is the chapter's name, without leading zeros.
  uint32_t bookNumber = 0, chapterNumber = 0;
  std::string chapter;
  uint32_t refLine = 0;
  std::string text;  // UTF-8, whatever the file's bytes
  // Where each text line starts in text (a byte offset), and its line number; in order.
  std::vector<std::pair<uint32_t, uint32_t>> lineStarts;
  bool cut = false;  // the text was longer than kProofVerseCapacity; the rest is not in text
  // The bits of the text's letters and of its bytes beyond ASCII, one WordBits a block.
  std::vector<WordBits> bits;

  // The line that holds the byte text[at]; the reference line when the verse has no text.
  uint32_t lineAt(size_t at) const;
};

// The characters a verse's text holds at most.
inline constexpr size_t kProofVerseCapacity = size_t{64} * 1024;

class ProofVerseReader {
 public:
  // exp is open for reading; asUtf8 says how its bytes are read (appendUtf8Text).
  ProofVerseReader(TextFile& exp, bool asUtf8) : exp_(exp), asUtf8_(asUtf8) {}

  // The next verse into verse (its storage reused); false at the end of the file.
  bool next(ProofVerse& verse);

 private:
  // The next line into line_: a view of the file's buffer where the line and its line end lie
  // in it whole, else a copy; valid until the next read.
  bool readLine();
  bool holdsMarkerLine();
  void startVerse(ProofVerse& verse);
  void takeReference();
  void addText(ProofVerse& verse);
  void readAsUtf8(ProofVerse& verse);
  void cutToCapacity(ProofVerse& verse);
  void finishText(ProofVerse& verse);

  TextFile& exp_;
  bool asUtf8_;
  std::string_view line_;
  std::string longLine_;  // the copy of a line that the buffer does not hold whole
  std::string rawText_;   // a verse's text as the file has it, while it is read as UTF-8
  // Of the verse being read: its text holds the lines as the file has them, not yet read as
  // UTF-8; and the characters in the first countedBytes_ bytes of its text.
  bool raw_ = false;
  size_t countedBytes_ = 0, countedChars_ = 0;
  uint32_t lineNumber_ = 0;
  std::string markerLine_;       // a reference line read ahead
  bool haveMarkerLine_ = false;  // markerLine_ is not yet taken
  // Of the last reference line that named a book and a chapter: those, their numbers, and the
  // line up to its last colon, which names them again when a line begins with it.
  std::string book_, chapter_, referencePrefix_;
  uint32_t bookNumber_ = 0, chapterNumber_ = 0;
};

}  // namespace kelvoran
