// A layout #1 text generated from a fixed seed: the same bytes on every run.
#include "bible_text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace kelvoran::bench {
namespace {

// Generates two kinds of Bible-like text, a plain layout with $$$ book headers and an OSIS XML
// document, up to about a requested size. Both writers start from the same seed, draw from kWords
// and stream through one string that is written out and cleared, so memory stays small however
// large the file. The order of the random draws decides the bytes, so adding or moving a draw
// changes what follows it.
constexpr std::array<std::string_view, 66> kBooks = {
    "Ge",  "Ex",  "Le",  "Nu",  "De",   "Jos", "Jud", "Ru",  "1Sa", "2Sa", "1Ki",
    "2Ki", "1Ch", "2Ch", "Esr", "Ne",   "Es",  "Hi",  "Ps",  "Spr", "Pr",  "Hl",
    "Jes", "Jer", "Kla", "Hes", "Da",   "Hos", "Joe", "Am",  "Ob",  "Jon", "Mi",
    "Na",  "Hab", "Ze",  "Hag", "Sach", "Mal", "Mt",  "Mk",  "Lk",  "Joh", "Apg",
    "Roe", "1Ko", "2Ko", "Ga",  "Eph",  "Phi", "Kol", "1Th", "2Th", "1Ti", "2Ti",
    "Tit", "Phm", "Heb", "Jak", "1Pe",  "2Pe", "1Jo", "2Jo", "3Jo", "Jud", "Off"};

constexpr std::array<std::string_view, 40> kWords = {
    "and",   "the",   "of",   "unto",     "LORD",   "he",    "that", "in",     "shall", "him",
    "they",  "his",   "for",  "them",     "not",    "with",  "God",  "all",    "thou",  "said",
    "which", "thee",  "upon", "children", "people", "house", "land", "king",   "came",  "day",
    "hand",  "earth", "made", "Israel",   "before", "went",  "son",  "heaven", "light", "water"};

}  // namespace

uint64_t writeLayout1Text(const std::filesystem::path& file, uint64_t bytes) {
  std::mt19937 random(20030305);
  // The standard fixes the output of mt19937 but not the algorithm of normal_distribution, so the
  // same seed can give other bytes with another standard library.
  std::normal_distribution<double> wordsPerVerse(24.0, 10.0);
  std::ofstream out(file, std::ios::binary);
  std::string line;
  uint64_t written = 0;
  for (size_t book = 0; written < bytes; book = (book + 1) % kBooks.size()) {
    // The header waits in line and goes out with the book's first verse, which always follows
    // because both counts below are at least 1. With bytes = 1 the file holds one header and one
    // verse.
    line = "$$$ ";
    line += kBooks[book];
    line += "\r\n";
    const int chapters = 1 + static_cast<int>(random() % 36);
    // No chapter number is written; a new chapter shows only in the verse number starting again at
    // 1.
    for (int chapter = 1; chapter <= chapters && written < bytes; ++chapter) {
      const int verses = 8 + static_cast<int>(random() % 40);
      for (int verse = 1; verse <= verses && written < bytes; ++verse) {
        line += std::to_string(verse);
        // The distribution has no bounds, so the clamp is needed: 3.7 is cut to 3 and raised to 5,
        // and a negative draw also becomes 5.
        const int words = std::clamp(static_cast<int>(wordsPerVerse(random)), 5, 90);
        for (int w = 0; w < words; ++w) {
          // The w > 0 test keeps the first word on the line of its verse number; later words start
          // a new line about once in 40.
          line += w > 0 && random() % 40 == 0 ? "\r\n" : " ";
          line += kWords[random() % kWords.size()];
          if (random() % 9 == 0) line += random() % 3 == 0 ? ";" : ",";
        }
        line += ".\r\n";
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        written += line.size();
        line.clear();
      }
    }
  }
  return written;
}

}  // namespace kelvoran::bench

namespace kelvoran::bench {
namespace {

constexpr std::array<std::string_view, 66> kOsisBooks = {
    "Gen",   "Exod", "Lev",  "Num",  "Deut", "Josh", "Judg",  "Ruth",   "1Sam",   "2Sam",  "1Kgs",
    "2Kgs",  "1Chr", "2Chr", "Ezra", "Neh",  "Esth", "Job",   "Ps",     "Prov",   "Eccl",  "Song",
    "Isa",   "Jer",  "Lam",  "Ezek", "Dan",  "Hos",  "Joel",  "Amos",   "Obad",   "Jonah", "Mic",
    "Nah",   "Hab",  "Zeph", "Hag",  "Zech", "Mal",  "Matt",  "Mark",   "Luke",   "John",  "Acts",
    "Rom",   "1Cor", "2Cor", "Gal",  "Eph",  "Phil", "Col",   "1Thess", "2Thess", "1Tim",  "2Tim",
    "Titus", "Phlm", "Heb",  "Jas",  "1Pet", "2Pet", "1John", "2John",  "3John",  "Jude",  "Rev"};

// One verse's words with, now and then, a note, an added word or a quotation.
void appendOsisVerseText(std::string& out, std::mt19937& random, int words) {
  for (int w = 0; w < words; ++w) {
    if (w > 0) out += ' ';
    const std::string_view word = kWords[random() % kWords.size()];
    // Three of the 60 values add markup, so about one word in 20 has it. Punctuation is drawn only
    // in the default case.
    switch (random() % 60) {
      case 0:
        out += "<transChange type=\"added\">";
        out += word;
        out += "</transChange>";
        break;
      case 1:
        out += word;
        out += "<note placement=\"foot\"><reference type=\"annotateRef\">1:1 </reference>or, ";
        out += kWords[random() % kWords.size()];
        out += "</note>";
        break;
      case 2:
        out += "<q marker=\"&#8220;\">";
        out += word;
        out += "</q>";
        break;
      default:
        out += word;
        if (random() % 9 == 0) out += random() % 3 == 0 ? ";" : ",";
    }
  }
  out += '.';
}

void appendOsisChapter(std::string& out, std::mt19937& random, std::string_view book, int chapter) {
  std::normal_distribution<double> wordsPerVerse(24.0, 10.0);
  const std::string id = std::string(book) + "." + std::to_string(chapter);
  const bool poetry = random() % 4 == 0;
  out += "      <chapter sID=\"" + id + "\" osisID=\"" + id + "\" n=\"" + std::to_string(chapter) +
         "\"/>\n      <title type=\"section\">The ";
  out += kWords[random() % kWords.size()];
  out += "</title>\n      ";
  out += poetry ? "<lg>" : "<p>";
  const int verses = 8 + static_cast<int>(random() % 40);
  for (int verse = 1; verse <= verses; ++verse) {
    const std::string verseId = id + "." + std::to_string(verse);
    out += "<verse sID=\"" + verseId + "\" osisID=\"" + verseId + "\"/>";
    if (poetry) out += "<l level=\"1\">";
    appendOsisVerseText(out, random, std::clamp(static_cast<int>(wordsPerVerse(random)), 5, 90));
    if (poetry) out += "</l>";
    out += "<verse eID=\"" + verseId + "\"/>";
    // A block ends after each fifth verse except the last verse, whose block is closed below: with
    // 10 verses the break comes after 5 only. A break after 10 would leave an empty block.
    out +=
        verse % 5 == 0 && verse < verses ? (poetry ? "</lg>\n      <lg>" : "</p>\n      <p>") : " ";
  }
  out += poetry ? "</lg>\n" : "</p>\n";
  out += "      <chapter eID=\"" + id + "\"/>\n";
}

}  // namespace

// The size is tested only between books, so the result can exceed bytes by up to a book of 36
// chapters. If bytes is no larger than the opening lines, no book is written.
uint64_t writeOsisText(const std::filesystem::path& file, uint64_t bytes) {
  std::mt19937 random(20030305);
  std::ofstream out(file, std::ios::binary);
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<osis xmlns=\"http://www.bibletechnologies.net/2003/OSIS/namespace\">\n"
      "  <osisText osisIDWork=\"BENCH\" xml:lang=\"en\">\n"
      "    <header><work osisWork=\"BENCH\"><title>Bench</title></work></header>\n";
  uint64_t written = 0;
  // Whole books until the size is reached; a book of the same name again after the 66th.
  for (size_t book = 0; written + text.size() < bytes; book = (book + 1) % kOsisBooks.size()) {
    text += "    <div type=\"book\" osisID=\"" + std::string(kOsisBooks[book]) + "\">\n";
    const int chapters = 1 + static_cast<int>(random() % 36);
    for (int chapter = 1; chapter <= chapters; ++chapter) {
      appendOsisChapter(text, random, kOsisBooks[book], chapter);
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      written += text.size();
      text.clear();
    }
    // This tag stays in text until the next book's first chapter or the document's end is written;
    // the loop test counts it through text.size().
    text += "    </div>\n";
  }
  text += "  </osisText>\n</osis>\n";
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // The last block is not yet in written, so its size is added here.
  return written + text.size();
}

}  // namespace kelvoran::bench
