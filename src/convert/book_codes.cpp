// The fixed placing of published books: row N of the table is book N, with its USFM code and its
// OSIS name. Book 44's Greek Esther also goes by a second OSIS name.
#include "convert/book_codes.h"

#include <array>

#include "platform/ascii_case.h"

namespace kelvoran {
namespace {

// Two lookups turn a published code or name into a book number by scanning one constant table from
// the front. A row's number is kept nowhere but in its position, so a hit at index i returns i +
// 1, which leaves 0 free to mean that nothing matched.
struct BookCode {
  std::string_view usfm;
  std::string_view osis;
};

// Inserting or moving a row renumbers the books behind it. With the size fixed at 83, a dropped
// row would leave an empty last entry, which an empty OSIS name would then match.
constexpr std::array<BookCode, 83> kBookCodes{{
    {"GEN", "Gen"},   {"EXO", "Exod"},  {"LEV", "Lev"},    {"NUM", "Num"},     {"DEU", "Deut"},
    {"JOS", "Josh"},  {"JDG", "Judg"},  {"RUT", "Ruth"},   {"1SA", "1Sam"},    {"2SA", "2Sam"},
    {"1KI", "1Kgs"},  {"2KI", "2Kgs"},  {"1CH", "1Chr"},   {"2CH", "2Chr"},    {"EZR", "Ezra"},
    {"NEH", "Neh"},   {"EST", "Esth"},  {"JOB", "Job"},    {"PSA", "Ps"},      {"PRO", "Prov"},
    {"ECC", "Eccl"},  {"SNG", "Song"},  {"ISA", "Isa"},    {"JER", "Jer"},     {"LAM", "Lam"},
    {"EZK", "Ezek"},  {"DAN", "Dan"},   {"HOS", "Hos"},    {"JOL", "Joel"},    {"AMO", "Amos"},
    {"OBA", "Obad"},  {"JON", "Jonah"}, {"MIC", "Mic"},    {"NAM", "Nah"},     {"HAB", "Hab"},
    {"ZEP", "Zeph"},  {"HAG", "Hag"},   {"ZEC", "Zech"},   {"MAL", "Mal"},     {"1ES", "1Esd"},
    {"2ES", "2Esd"},  {"TOB", "Tob"},   {"JDT", "Jdt"},    {"ESG", "AddEsth"}, {"WIS", "Wis"},
    {"SIR", "Sir"},   {"BAR", "Bar"},   {"S3Y", "PrAzar"}, {"SUS", "Sus"},     {"BEL", "Bel"},
    {"MAN", "PrMan"}, {"1MA", "1Macc"}, {"2MA", "2Macc"},  {"3MA", "3Macc"},   {"4MA", "4Macc"},
    {"PS2", "AddPs"}, {"MAT", "Matt"},  {"MRK", "Mark"},   {"LUK", "Luke"},    {"JHN", "John"},
    {"ACT", "Acts"},  {"ROM", "Rom"},   {"1CO", "1Cor"},   {"2CO", "2Cor"},    {"GAL", "Gal"},
    {"EPH", "Eph"},   {"PHP", "Phil"},  {"COL", "Col"},    {"1TH", "1Thess"},  {"2TH", "2Thess"},
    {"1TI", "1Tim"},  {"2TI", "2Tim"},  {"TIT", "Titus"},  {"PHM", "Phlm"},    {"HEB", "Heb"},
    {"JAS", "Jas"},   {"1PE", "1Pet"},  {"2PE", "2Pet"},   {"1JN", "1John"},   {"2JN", "2John"},
    {"3JN", "3John"}, {"JUD", "Jude"},  {"REV", "Rev"},
}};

// Has to stay the number of the ESG row, which stands at index 43.
constexpr int kGreekEsther = 44;

}  // namespace

int bookOfUsfmCode(std::string_view code) {
  // The code "1sa" meets its row at index 8 and returns 9.
  for (size_t i = 0; i < kBookCodes.size(); ++i)
    if (sameIgnoringCase(kBookCodes[i].usfm, code)) return static_cast<int>(i) + 1;
  return 0;
}

int bookOfOsisName(std::string_view name) {
  // A row holds one OSIS name, here AddEsth, so the second name is caught before the scan.
  if (name == "EsthGr") return kGreekEsther;
  for (size_t i = 0; i < kBookCodes.size(); ++i)
    if (kBookCodes[i].osis == name) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace kelvoran
