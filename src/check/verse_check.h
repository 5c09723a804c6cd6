// The verse completeness check: an EXP file read once and compared with a Versification, its
// findings (out of order, again, beyond the table, no text, unknown books, lines that are not
// references, missing verses) and its summary handed out as lines. Opening the file and where
// the lines go are the caller's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "check/versification.h"

namespace kelvoran {

class TextFile;

struct VerseCheckCounts {
  int64_t references = 0;  // reference lines, of known books or not
  int64_t books = 0;       // books of the table with at least one reference
  int64_t outOfOrder = 0;
  int64_t again = 0;
  int64_t beyond = 0;  // beyond the table, and chapter or verse 0
  int64_t noText = 0;
  int64_t unknownBooks = 0;
  int64_t unknownReferences = 0;  // the references of the unknown books
  int64_t notReferences = 0;
  int64_t missing = 0;  // verses of the books with a reference
  // A file without a reference line is one finding; a missing verse is one each.
  int64_t findings() const {
    return (references == 0 ? 1 : 0) + outOfOrder + again + beyond + noText + unknownBooks +
           notReferences + missing;
  }
  bool hasFindings() const { return findings() > 0; }
};

// One line of the report, without its line end.
using ReportSink = std::function<void(std::string_view line)>;

// A reference line as the check reads it: "$$$ ", the book, a blank, chapter ":" verse.
struct ParsedReference {
  std::string_view book;            // trailing blanks removed
  std::string_view chapter, verse;  // decimal digits, leading zeros included
  // Their values, once for every table; beyond 32 bits they stand at the largest, beyond any
  // table.
  uint32_t chapterValue = 0, verseValue = 0;
};
enum class LineKind { kText, kBlank, kReference, kNotReference, kOther };
// kBlank: empty or blanks only; kOther: a "$$$" line that is no reference and holds no finding.
LineKind classifyLine(std::string_view line, ParsedReference& ref);

// A table to compare a file with: the summary names it unless tableName is empty; a report
// without a target (an empty function) takes no lines, and the findings are only counted.
struct TableComparison {
  const Versification& table;
  std::string_view tableName;
  const ReportSink& report;
};

// Reads exp (open for reading) to its end once and compares each line with every table; the
// counts in the order of the tables. fileName, as the user gave it, begins every line.
std::vector<VerseCheckCounts> verifyVerses(TextFile& exp, std::string_view fileName,
                                           const std::vector<TableComparison>& tables);
// The same with one table.
VerseCheckCounts verifyVerses(TextFile& exp, std::string_view fileName, const Versification& table,
                              const ReportSink& report, std::string_view tableName = {});

}  // namespace kelvoran
