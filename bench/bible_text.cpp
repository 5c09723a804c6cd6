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

// All three loops test written, so the text ends with the verse that reaches the target and
// overshoots by less than that verse. A target of 0 writes nothing.
uint64_t writeLayout1Text(const std::filesystem::path& file, uint64_t bytes) {
  // Every choice draws from this one engine, so adding, dropping or reordering a draw changes all
  // the text after it.
  std::mt19937 random(20030305);
  std::normal_distribution<double> wordsPerVerse(24.0, 10.0);
  std::ofstream out(file, std::ios::binary);
  std::string line;
  uint64_t written = 0;
  for (size_t book = 0; written < bytes; book = (book + 1) % kBooks.size()) {
    // The header stays in line and goes out with the book's first verse, because line is cleared
    // only after a write.
    line = "$$$ ";
    line += kBooks[book];
    line += "\r\n";
    const int chapters = 1 + static_cast<int>(random() % 36);
    for (int chapter = 1; chapter <= chapters && written < bytes; ++chapter) {
      // 8 to 47 verses. The chapter number is never written; a new chapter shows only in the verse
      // number returning to 1.
      const int verses = 8 + static_cast<int>(random() % 40);
      for (int verse = 1; verse <= verses && written < bytes; ++verse) {
        line += std::to_string(verse);
        // The cast drops the fraction before the clamp: a draw of 24.9 gives 24 words, one of -3.2
        // gives 5.
        const int words = std::clamp(static_cast<int>(wordsPerVerse(random)), 5, 90);
        for (int w = 0; w < words; ++w) {
          // The first word always follows its verse number after a space, without a draw; each
          // later gap has one chance in 40 of becoming a line break.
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
