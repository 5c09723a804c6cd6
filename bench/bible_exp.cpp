// The generated EXP files: a fixed seed, so that every run writes the same bytes.
#include "bible_exp.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "core/marker.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"

namespace kelvoran::bench {
namespace {

// Writes an EXP file with made-up text for each verse that a versification table lists, and loads
// the standard tables for such a call. readStandardTables supplies a Versification; writeBibleExp
// hands its table to writeOnce once per copy, with one random generator running through them all.
constexpr const char* kWords[] = {"and", "the", "of",    "unto", "LORD",  "he",     "that",
                                  "in",  "him", "they",  "his",  "for",   "people", "house",
                                  "God", "all", "which", "said", "shall", "Israel"};

uint64_t writeOnce(std::ofstream& out, const Versification& table, std::mt19937& random) {
  std::string text;
  uint64_t written = 0;
  for (size_t book = 0; book < table.books.size(); ++book) {
    for (int32_t chapter = 1; chapter <= table.books[book].chapters; ++chapter) {
      // verseCount is given the book counted from 0 but the chapter counted from 1; a chapter with
      // no verses adds nothing.
      for (uint32_t verse = 1; verse <= table.verseCount(static_cast<int>(book), chapter);
           ++verse) {
        text = std::string(kMarkerAndBlank) + table.books[book].abbrev + " " +
               std::to_string(chapter) + ":" + std::to_string(verse) + "\r\n";
        const int words = 5 + static_cast<int>(random() % 40);
        // The 20 must match the length of kWords: a larger number would read past its end, a
        // smaller one would leave words unused.
        for (int w = 0; w < words; ++w) (text += w ? " " : "") += kWords[random() % 20];
        text += ".\r\n";
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        written += text.size();
      }
    }
  }
  return written;
}

}  // namespace

uint64_t writeBibleExp(const std::filesystem::path& file, const Versification& table, int copies) {
  std::mt19937 random(20030305);
  std::ofstream out(file, std::ios::binary);
  uint64_t written = 0;
  // The generator is not reseeded between copies, so they repeat the reference lines but draw new
  // words.
  for (int copy = 0; copy < copies; ++copy) written += writeOnce(out, table, random);
  return written;
}

Versification readStandardTables(ProgramState& s) {
  s.tobName = "bible.tob";
  s.dataFile.bind(referencePath(s, s.tobName));
  loadBookTable(s);
  Versification table;
  // tableError is tested first, so the verse table is read only once the book table has loaded;
  // either failure throws.
  if (s.job.tableError ||
      readStandardVersification(s, s.loadIndex - 1, table) != TableOutcome::kLoaded)
    throw std::runtime_error("the shipped tables did not load");
  return table;
}

}  // namespace kelvoran::bench
