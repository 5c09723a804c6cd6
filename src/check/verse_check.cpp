// The verse completeness check: one pass over the EXP file's lines, keeping the line of each
// verse's first reference, then the missing verses, the books without a reference and the
// summary. Findings leave in the order of the file; only those after an unknown book's first
// reference wait for the end, when the count of its references is known.
#include "check/verse_check.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/marker.h"
#include "core/program_texts.h"
#include "platform/output_text.h"
#include "platform/text_file.h"

namespace kelvoran {
namespace {

// A reference line longer than this is cut when read, and then is not a reference.
constexpr size_t kLineCapacity = size_t{64} * 1024;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digits without their leading zeros, as the report shows them.
std::string_view shownDigits(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// Saturates: every number beyond 32 bits is beyond any table.
uint32_t digitsValue(std::string_view digits) {
  uint64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + static_cast<uint64_t>(c - '0');
    if (value > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
  }
  return static_cast<uint32_t>(value);
}

std::string number(int64_t value) {
  return std::to_string(value);
}

// "first", or "first-last" when they differ.
std::string numberRange(int64_t first, int64_t last) {
  std::string text = number(first);
  if (last > first) text.append("-").append(number(last));
  return text;
}

class VerseChecker {
 public:
  VerseChecker(std::string_view fileName, const TableComparison& with)
      : file_(escapeForOutput(fileName)),
        table_(with.table),
        tableName_(escapeForOutput(with.tableName)),
        report_(with.report),
        firstLine_(table_.verseTotal(), 0),
        bookSeen_(table_.books.size(), false) {
    for (const Versification::Book& book : table_.books)
      shownBooks_.push_back(escapeForOutput(book.abbrev));
  }

  // A line of the file, classified once for every table.
  void takeLine(LineKind kind, const ParsedReference& parsed, std::string_view text,
                uint32_t lineNumber);
  void finish();
  const VerseCheckCounts& counts() const { return counts_; }

 private:
  struct Ref {
    int book = -1;
    uint32_t chapter = 0, verse = 0;
    std::string chapterText, verseText;
    auto key() const { return std::tuple(book, chapter, verse); }
  };
  struct UnknownBook {
    std::string shown;
    uint32_t firstLine = 0;
    int64_t references = 0;
  };

  void takeReference(const ParsedReference& parsed, uint32_t lineNumber);
  void takeUnknownBook(std::string_view book, uint32_t lineNumber);
  std::string shownRef(const Ref& ref) const {
    return shownBooks_[ref.book] + " " + ref.chapterText + ":" + ref.verseText;
  }
  // text composes the finding's text; a table compared only for its counts never calls it.
  template <typename Text>
  void finding(uint32_t lineNumber, const Text& text) {
    if (report_) addFinding(lineNumber, text());
  }
  void addFinding(uint32_t lineNumber, std::string_view text);
  void endVerse();
  void reportHeldFindings();
  void reportMissing(int book);
  void reportBooksNotInFile();
  void line(std::string_view text) {
    if (report_) report_(file_ + ": " + std::string(text));
  }

  std::string file_;
  const Versification& table_;
  std::string tableName_;
  const ReportSink& report_;
  std::vector<uint32_t> firstLine_;  // per verse slot; 0 while the verse has no reference
  std::vector<bool> bookSeen_;
  std::vector<std::string> shownBooks_;
  VerseCheckCounts counts_;

  // last_: the last reference of a known book; until there is one, its book -1 puts it in
  // front of every reference.
  Ref current_, last_;
  bool awaitingText_ = false;  // current_ stands in the table and has had no text yet
  uint32_t currentLine_ = 0;
  int cachedBook_ = -1;  // the book of the last reference line, looked up first

  std::vector<UnknownBook> unknown_;
  std::unordered_map<std::string, size_t> unknownIndex_;
  std::vector<std::pair<uint32_t, std::string>> held_;
};

void VerseChecker::takeLine(LineKind kind, const ParsedReference& parsed, std::string_view text,
                            uint32_t lineNumber) {
  switch (kind) {
    case LineKind::kBlank:
      return;
    case LineKind::kReference:
      endVerse();
      takeReference(parsed, lineNumber);
      return;
    case LineKind::kNotReference:
      ++counts_.notReferences;
      finding(lineNumber,
              [&] { return std::string(texts::kNotAReference) + escapeForOutput(text); });
      break;
    case LineKind::kText:
    case LineKind::kOther:
      break;
  }
  awaitingText_ = false;
}

void VerseChecker::takeReference(const ParsedReference& parsed, uint32_t lineNumber) {
  ++counts_.references;
  int book = cachedBook_;
  if (book < 0 || table_.books[book].abbrev != parsed.book) book = table_.findBook(parsed.book);
  if (book < 0) {
    takeUnknownBook(parsed.book, lineNumber);
    return;
  }
  cachedBook_ = book;
  bookSeen_[book] = true;
  Ref& ref = current_;
  ref.book = book;
  ref.chapter = parsed.chapterValue;
  ref.verse = parsed.verseValue;
  // Only a report shows them: a table compared for its counts keeps no text per reference.
  if (report_) {
    ref.chapterText = shownDigits(parsed.chapter);
    ref.verseText = shownDigits(parsed.verse);
  }
  // Built only for a finding: most reference lines have none.
  const auto shown = [&] { return shownRef(ref) + ": "; };
  const Versification::Book& row = table_.books[book];

  if (ref.chapter == 0 || ref.verse == 0) {
    ++counts_.beyond;
    finding(lineNumber, [&] { return shown() + std::string(texts::kNotInTable); });
  } else if (ref.chapter > static_cast<uint32_t>(row.chapters)) {
    ++counts_.beyond;
    finding(lineNumber, [&] {
      return shown() + std::string(texts::kBeyond) + shownBooks_[book] +
             std::string(texts::kWhichHas) +
             texts::countText(row.chapters, texts::kChapter, texts::kChapters);
    });
  } else if (const uint32_t verses = table_.verseCount(book, static_cast<int32_t>(ref.chapter));
             ref.verse > verses) {
    ++counts_.beyond;
    finding(lineNumber, [&] {
      return shown() + std::string(texts::kBeyond) + shownBooks_[book] + " " + ref.chapterText +
             std::string(texts::kWhichHas) +
             texts::countText(verses, texts::kVerse, texts::kVerses);
    });
  } else if (uint32_t& first =
                 firstLine_[table_.verseSlot(book, static_cast<int32_t>(ref.chapter), ref.verse)];
             first != 0) {
    ++counts_.again;
    finding(lineNumber,
            [&] { return shown() + std::string(texts::kAgainFirstAtLine) + number(first); });
  } else {
    first = lineNumber;
    if (ref.key() < last_.key()) {
      ++counts_.outOfOrder;
      finding(lineNumber,
              [&] { return shown() + std::string(texts::kOutOfOrderAfter) + shownRef(last_); });
    }
    awaitingText_ = true;
    currentLine_ = lineNumber;
  }
  last_ = ref;
}

// Reported at its first reference, with the count that only the end of the file knows.
void VerseChecker::takeUnknownBook(std::string_view book, uint32_t lineNumber) {
  const auto [it, isNew] = unknownIndex_.try_emplace(std::string(book), unknown_.size());
  if (isNew) unknown_.push_back({escapeForOutput(book), lineNumber, 0});
  ++unknown_[it->second].references;
  ++counts_.unknownReferences;
}

void VerseChecker::addFinding(uint32_t lineNumber, std::string_view text) {
  std::string out = file_ + ":" + number(lineNumber) + ": " + std::string(text);
  if (unknown_.empty()) {
    report_(out);
  } else {
    held_.emplace_back(lineNumber, std::move(out));
  }
}

void VerseChecker::endVerse() {
  if (!awaitingText_) return;
  awaitingText_ = false;
  ++counts_.noText;
  finding(currentLine_, [&] { return shownRef(current_) + ": " + std::string(texts::kNoText); });
}

void VerseChecker::reportHeldFindings() {
  auto held = held_.begin();
  for (const UnknownBook& book : unknown_) {
    for (; held != held_.end() && held->first < book.firstLine; ++held) report_(held->second);
    if (report_)
      report_(file_ + ":" + number(book.firstLine) + ": " + book.shown + ": " +
              std::string(texts::kUnknownBook) +
              texts::countText(book.references, texts::kReference, texts::kReferences) + ")");
  }
  for (; held != held_.end(); ++held) report_(held->second);
  counts_.unknownBooks = static_cast<int64_t>(unknown_.size());
}

void VerseChecker::finish() {
  endVerse();
  reportHeldFindings();
  if (counts_.references == 0) {
    line(texts::kNoReferenceLines);
  } else {
    for (size_t book = 0; book < table_.books.size(); ++book) {
      if (!bookSeen_[book]) continue;
      ++counts_.books;
      reportMissing(static_cast<int>(book));
    }
    reportBooksNotInFile();
  }
  using texts::countText;
  const std::string table = tableName_.empty()
                                ? std::string()
                                : std::string(texts::kSummaryTableOpen) + tableName_ +
                                      std::string(texts::kSummaryTableClose);
  line(countText(counts_.references, texts::kReference, texts::kReferences) +
       std::string(texts::kSummaryIn) + countText(counts_.books, texts::kBook, texts::kBooks) +
       table + std::string(texts::kSummaryFindings) + number(counts_.outOfOrder) +
       std::string(texts::kSummaryOutOfOrder) + number(counts_.again) +
       std::string(texts::kSummaryAgain) + number(counts_.beyond) +
       std::string(texts::kSummaryBeyond) + number(counts_.noText) +
       std::string(texts::kSummaryNoText) +
       countText(counts_.unknownBooks, texts::kUnknownBookCount, texts::kUnknownBooksCount) + ", " +
       countText(counts_.notReferences, texts::kNotAReferenceCount, texts::kNotReferencesCount) +
       ", " + countText(counts_.missing, texts::kMissingVerse, texts::kMissingVerses));
}

// Whole chapters missing one after the other make one line with their total; within a chapter
// that has a reference, each run of missing verses makes one.
void VerseChecker::reportMissing(int book) {
  const std::string prefix = std::string(texts::kMissing) + shownBooks_[book] + " ";
  int32_t runFirst = 0, runLast = 0;
  int64_t runVerses = 0;
  const auto endChapterRun = [&] {
    if (runVerses == 0) return;
    line(prefix + numberRange(runFirst, runLast) + " (" +
         texts::countText(runVerses, texts::kVerse, texts::kVerses) + ")");
    runVerses = 0;
  };
  for (int32_t chapter = 1; chapter <= table_.books[book].chapters; ++chapter) {
    const uint32_t verses = table_.verseCount(book, chapter);
    const uint32_t* first = firstLine_.data() + table_.verseSlot(book, chapter, 1);
    const uint32_t* end = first + verses;
    const int64_t missing = std::count(first, end, 0u);
    counts_.missing += missing;
    if (verses > 0 && missing == verses) {
      if (runVerses == 0) runFirst = chapter;
      runLast = chapter;
      runVerses += missing;
      continue;
    }
    endChapterRun();
    for (const uint32_t* v = std::find(first, end, 0u); v != end; v = std::find(v, end, 0u)) {
      const uint32_t* runEnd = std::find_if(v, end, [](uint32_t at) { return at != 0; });
      const int64_t from = v - first + 1, to = runEnd - first;
      line(prefix + number(chapter) + ":" + numberRange(from, to));
      v = runEnd;
    }
  }
  endChapterRun();
}

void VerseChecker::reportBooksNotInFile() {
  std::string list;
  const size_t count = table_.books.size();
  for (size_t first = 0; first < count; ++first) {
    if (bookSeen_[first]) continue;
    size_t last = first;
    while (last + 1 < count && !bookSeen_[last + 1]) ++last;
    if (!list.empty()) list += ", ";
    list.append(numberRange(static_cast<int64_t>(first + 1), static_cast<int64_t>(last + 1)))
        .append(" (")
        .append(shownBooks_[first]);
    if (last > first) list.append(texts::kBookRunTo).append(shownBooks_[last]);
    list += ")";
    first = last;
  }
  if (!list.empty()) line(std::string(texts::kBooksNotInFile) + list);
}

}  // namespace

LineKind classifyLine(std::string_view line, ParsedReference& ref) {
  if (!isMarkerLine(line))
    return line.find_first_not_of(' ') == std::string_view::npos ? LineKind::kBlank
                                                                 : LineKind::kText;
  constexpr size_t kBookStart = kMarkerAndBlank.size();
  if (!line.starts_with(kMarkerAndBlank) || line.find(':') == std::string_view::npos)
    return LineKind::kOther;
  // From the end: verse digits, ":", chapter digits, a blank; the book is what stands before.
  size_t verse = line.size();
  while (verse > kBookStart && isDigit(line[verse - 1])) --verse;
  if (verse == line.size() || verse == kBookStart || line[verse - 1] != ':')
    return LineKind::kNotReference;
  const size_t colon = verse - 1;
  size_t chapter = colon;
  while (chapter > kBookStart && isDigit(line[chapter - 1])) --chapter;
  if (chapter == colon || chapter == kBookStart || line[chapter - 1] != ' ')
    return LineKind::kNotReference;
  std::string_view book = line.substr(kBookStart, chapter - 1 - kBookStart);
  const size_t bookEnd = book.find_last_not_of(' ');
  if (bookEnd == std::string_view::npos) return LineKind::kNotReference;
  ref.book = book.substr(0, bookEnd + 1);
  ref.chapter = line.substr(chapter, colon - chapter);
  ref.verse = line.substr(verse);
  ref.chapterValue = digitsValue(ref.chapter);
  ref.verseValue = digitsValue(ref.verse);
  return LineKind::kReference;
}

std::vector<VerseCheckCounts> verifyVerses(TextFile& exp, std::string_view fileName,
                                           const std::vector<TableComparison>& tables) {
  std::vector<VerseChecker> checkers;
  checkers.reserve(tables.size());
  for (const TableComparison& with : tables) checkers.emplace_back(fileName, with);
  std::string line;
  uint32_t lineNumber = 0;
  while (!exp.eof()) {
    exp.readLine(line, kLineCapacity);
    // Past four thousand million lines the numbers stand still rather than wrap to 0.
    if (lineNumber < std::numeric_limits<uint32_t>::max()) ++lineNumber;
    ParsedReference parsed;
    const LineKind kind = classifyLine(line, parsed);
    for (VerseChecker& checker : checkers) checker.takeLine(kind, parsed, line, lineNumber);
  }
  std::vector<VerseCheckCounts> counts;
  for (VerseChecker& checker : checkers) {
    checker.finish();
    counts.push_back(checker.counts());
  }
  return counts;
}

VerseCheckCounts verifyVerses(TextFile& exp, std::string_view fileName, const Versification& table,
                              const ReportSink& report, std::string_view tableName) {
  return verifyVerses(exp, fileName, {TableComparison{table, tableName, report}}).front();
}

}  // namespace kelvoran
