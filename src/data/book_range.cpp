// The book range menu and its dialogs (one book, a range, a user table pair), and the verse
// table stream: opened, passed over book by book, read record by record. The menu keys and
// questions follow the screen conventions; loading and checking tables is left to book_table.
#include "data/book_range.h"

#include <optional>
#include <string>

#include "core/message_ids.h"
#include "core/parse_number.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "core/screen.h"
#include "core/short_string.h"
#include "data/book_table.h"
#include "data/table_notices.h"
#include "platform/cp437.h"
#include "platform/io_error.h"

namespace kelvoran {
namespace {

// Turns a menu key into a run of books, or two runs with a gap, held in s.bookRange, and leaves
// s.verseTable open where reading is to begin. Standard choices record the range first and then
// reopen the shipped table and pass over the earlier books. A user table pair is probed, loaded
// and checked before its verse table is opened at the start. Skipping depends on s.tableChoice and
// on the chapter counts held in s.books, while readVerseRecord takes one chapter's count at a time
// from the same stream.
constexpr int32_t kLastStandardBook = 83;
constexpr int32_t kLastOldTestamentBook = 39;
constexpr int32_t kFirstNewTestamentBook = 57;
constexpr size_t kMaxTableName = 8;
constexpr size_t kLabelCapacity = String255::kCapacity;

constexpr std::string_view kBookNumbers[] = {
    " 1:  Ge      16: Ne      31: Ob      44: Est     58: Mr      73: Tit ",
    " 2:  Ex      17: Es      32: Jon     45: Wis     59: Lu      74: Phm ",
    " 3:  Le      18: Job     33: Mic     46: Sir     60: Joh     75: Heb ",
    " 4:  Nu      19: Ps      34: Na      47: Bar     61: Ac      76: Jas ",
    " 5:  De      20: Pr      35: Hab     48: Aza     62: Ro      77: 1Pe ",
    " 6:  Jos     21: Ec      36: Zep     49: Sus     63: 1Co     78: 2Pe ",
    " 7:  Jud     22: So      37: Hag     50: Bel     64: 2Co     79: 1Jo ",
    " 8:  Ru      23: Isa     38: Zec     51: Man     65: Ga      80: 2Jo ",
    " 9:  1Sa     24: Jer     39: Mal     52: 1Ma     66: Eph     81: 3Jo ",
    " 10: 2Sa     25: La                  53: 2Ma     67: Php     82: Jude",
    " 11: 1Ki     26: Eze     apocrypha   54: 3Ma     68: Col     83: Re  ",
    " 12: 2Ki     27: Da      40: 1Es     55: 4Ma     69: 1Th             ",
    " 13: 1Ch     28: Ho      41: 2Es     56: 2Ps     70: 2Th             ",
    " 14: 2Ch     29: Joe     42: Tob                 71: 1Ti             ",
    " 15: Ezr     30: Am      43: Jdt                 72: 2Ti             ",
};

void setRange(ProgramState& s, int32_t first, int32_t last) {
  s.bookRange.firstBook = first;
  s.bookRange.lastBook = last;
  // Zero marks a range without a second run. secondLast keeps its old value, so callers that want
  // a gap must set both fields after this call.
  s.bookRange.secondFirst = 0;
}

// The standard tables, with the verse table at the first chapter of the range's first book.
void positionStandardTable(ProgramState& s) {
  // Must come before the skipping, because skipVerseRecords picks the column of chapter counts by
  // tableChoice.
  s.tableChoice = BookTable::kStandard;
  openVerseTable(s);
  // For a range starting at book 57 this passes over books 1 to 56, the apocrypha included; for
  // book 1 it passes over nothing. Only the start of the first run is reached here, not that of a
  // second.
  for (int32_t book = 1; book < s.bookRange.firstBook; ++book) skipVerseRecords(s, book);
}

void chooseStandardRange(ProgramState& s, int32_t first, int32_t last) {
  setRange(s, first, last);
  positionStandardTable(s);
}

std::string withNumber(std::string_view before, int32_t number, std::string_view after) {
  return std::string(before) + std::to_string(number) + std::string(after);
}

void runSingleBookDialog(ProgramState& s) {
  showBookNumbers(s);
  const int32_t book = askBookNumber(s, s.msg(msg::kOneBookPrompt), 1, s.msg(msg::kInvalidBook));
  chooseStandardRange(s, book, book);
}

// Yes takes in books 40 to 56; no leaves them out as a gap between two runs.
bool askForApocrypha(ProgramState& s) {
  clearStatusArea(s);
  writeMessage(s, msg::kApocryphaQuestion);
  for (;;) {
    uint8_t answer = 0;
    bool extended = false;
    readKeyEx(s, answer, extended);
    if (extended) continue;
    if (isYes(answer)) return true;
    if (answer == 'N' || answer == 'n') return false;
  }
}

void runRangeDialog(ProgramState& s) {
  showBookNumbers(s);
  const int32_t first = askBookNumber(s, s.msg(msg::kFirstBookPrompt), 1, s.msg(msg::kInvalidBook));
  // The first book serves as the lowest answer allowed, so the range cannot run backwards; giving
  // the same number twice selects a single book.
  const int32_t last = askBookNumber(
      s, withNumber(s.msg(msg::kLastBookPromptStart), first, s.msg(msg::kLastBookPromptEnd)), first,
      withNumber(s.msg(msg::kInvalidLastBookStart), first, s.msg(msg::kInvalidLastBookEnd)));
  setRange(s, first, last);
  // The question comes only when the range encloses the whole apocrypha. Books 30 to 60 with the
  // answer no become 30 to 39 and 57 to 60, whereas 45 to 60 starts inside the apocrypha and stays
  // one run without a question.
  if (first < kFirstApocryphaBook && last > kLastApocryphaBook && !askForApocrypha(s)) {
    s.bookRange.lastBook = kLastOldTestamentBook;
    s.bookRange.secondFirst = kFirstNewTestamentBook;
    s.bookRange.secondLast = last;
  }
  positionStandardTable(s);
}

void showTableNameNotice(ProgramState& s, std::string_view name, int message) {
  clearStatusArea(s);
  writeMessage(s, msg::kTableNameStart);
  writeText(s, name);
  writeMessage(s, message);
  writeLineEnd(s);
  waitForKey(s);
}

// One name typed and tried; true when its table pair loaded without fault. The name is CP437
// as typed; the files are looked for under its UTF-8 form in the current directory, then among
// the shipped versifications, whose longer names pass the dialog's rule of 8 characters.
bool tryUserTable(ProgramState& s, std::string_view name) {
  const std::string fileName = cp437ToUtf8(name);
  // The length is measured on the typed CP437 name, where a character is one byte; the UTF-8 form
  // can be longer. "SynodalProt" has 11 characters and passes only because it is a shipped name.
  if (name.empty() || (name.size() > kMaxTableName && !isShippedVersification(fileName))) {
    if (!s.job.tableError) showTableNameNotice(s, name, msg::kBadTableName);
    return false;
  }
  const std::optional<std::string> dir = tablePairDirectory(s, "", fileName);
  s.tobName = fileName + ".tob";
  s.dataFile.bind(dir.value_or("") + s.tobName.str());
  // Without a directory the path bound above is just the bare name, and testing dir first keeps it
  // from being opened. The opening itself is only a probe, closed again before loading.
  if (!dir || !s.dataFile.tryOpenRead()) {
    showTableNameNotice(s, name, msg::kNoBookTableFile);
    return false;
  }
  s.dataFile.close();
  showTableNotices(s, loadBookTable(s));
  if (s.job.tableError) return false;
  s.tovName = fileName + ".tov";
  // The directory was chosen by the .tob file alone, and the .tov file is taken from that same
  // place. If it is missing there, no other directory is tried, so the halves of two different
  // pairs are never mixed.
  s.verseTable.bind(*dir + s.tovName.str());
  if (!s.verseTable.tryOpenRead()) {
    showTableNameNotice(s, name, msg::kNoVerseTableFile);
    return false;
  }
  s.verseTable.close();
  showTableNotices(s, checkVerseTable(s));
  if (s.job.tableError) return false;
  // Opened anew after the check so that reading starts at the first record. No books need
  // skipping, since a user range begins at book 1.
  s.verseTable.openRead();
  return true;
}

// Asks for names until a pair loads, the user types q, or a table proves faulty.
bool runUserTableDialog(ProgramState& s) {
  s.tableChoice = BookTable::kUser;
  bool loaded = false;
  for (;;) {
    clearStatusArea(s);
    writeMessage(s, msg::kUserTable1);
    writeLineEnd(s);
    writeMessage(s, msg::kUserTablePrompt);
    const std::string name = s.console.readLine();
    if (name == "q" || name == "Q") break;
    loaded = tryUserTable(s, name);
    // A bad name or a missing file leaves both conditions false and asks again; a table error ends
    // the dialog with loaded still false.
    if (loaded || s.job.tableError) break;
  }
  // loadIndex is taken as one past the last book, so 67 gives the range 1 to 66. This also runs
  // after q, replacing whatever range was set before.
  setRange(s, 1, s.loadIndex - 1);
  return loaded;
}

}  // namespace

void chooseBookRange(ProgramState& s) {
  s.job.rangeQuit = false;
  for (;;) {
    clearStatusArea(s);
    writeMessage(s, msg::kBookMenu1);
    writeLineEnd(s);
    writeMessage(s, msg::kBookMenu2);
    bool extended = false;
    readKeyEx(s, s.keyChar, extended);
    if (extended) continue;
    switch (s.keyChar) {
      case 'Q':
      case 'q':
        s.job.rangeQuit = true;
        return;
      case 'O':
      case 'o':
        chooseStandardRange(s, 1, kLastOldTestamentBook);
        return;
      case 'N':
      case 'n':
        chooseStandardRange(s, kFirstNewTestamentBook, kLastStandardBook);
        return;
      case 'A':
      case 'a':
        chooseStandardRange(s, kFirstApocryphaBook, kLastApocryphaBook);
        return;
      case 'W':
      case 'w':
        setRange(s, 1, kLastOldTestamentBook);
        s.bookRange.secondFirst = kFirstNewTestamentBook;
        s.bookRange.secondLast = kLastStandardBook;
        positionStandardTable(s);
        return;
      case 'X':
      case 'x':
        chooseStandardRange(s, 1, kLastStandardBook);
        return;
      case 'S':
      case 's':
        runSingleBookDialog(s);
        return;
      case 'R':
      case 'r':
        runRangeDialog(s);
        return;
      case 'U':
      case 'u':
        // A dialog that ends without a loaded pair leads back to the menu: the break leaves only
        // the switch, and the loop goes round again with rangeQuit still false.
        if (runUserTableDialog(s)) return;
        break;
      default:
        break;
    }
  }
}

void showBookNumbers(ProgramState& s) {
  selectArea(s, kWorkArea);
  s.console.screen().clearWindow();
  writeMessage(s, msg::kBookNumbersHeading);
  writeLineEnd(s);
  // The last row has no line end: the 16 lines fill the WorkArea without scrolling it.
  for (size_t row = 0; row < std::size(kBookNumbers); ++row) {
    if (row > 0) writeLineEnd(s);
    writeText(s, kBookNumbers[row]);
  }
}

int32_t askBookNumber(ProgramState& s, std::string_view prompt, int32_t lowest,
                      std::string_view errorNotice) {
  for (;;) {
    clearStatusArea(s);
    writeText(s, prompt);
    const std::optional<int32_t> value = parseNumber(s.console.readLine());
    // Text that is no number is treated like a number out of range. With lowest at 40, the answers
    // 39 and 84 both bring the notice and a new prompt, so callers get a book from lowest to 83
    // and need no check of their own.
    if (value && *value >= lowest && *value <= kLastStandardBook) return *value;
    clearStatusArea(s);
    writeText(s, errorNotice);
    waitForKey(s);
  }
}

void openVerseTable(ProgramState& s) {
  // The stream may still be open from an earlier choice. Binding and opening again also puts it
  // back at the first line, which the counting in positionStandardTable relies on.
  s.verseTable.close();
  s.verseTable.bind(referencePath(s, "bible.tov"));
  s.verseTable.openRead();
}

void skipVerseRecords(ProgramState& s, int32_t book) {
  // Each chapter takes two lines, a label and its verse count, so 50 chapters make 100 lines. The
  // count is widened before doubling so that a huge value cannot overflow, and a book without a
  // row has 0 chapters and skips nothing.
  const int64_t lines = 2 * static_cast<int64_t>(s.books.at(book, s.tableChoice).chapterCount);
  for (int64_t line = 0; line < lines && !s.verseTable.eof(); ++line) s.verseTable.skipLine();
}

int32_t readVerseRecord(ProgramState& s) {
  TextFile& table = s.verseTable;
  std::string token;
  // The label line is read only to get past it; token is cleared before it collects the count.
  table.readLine(token, kLabelCapacity);
  for (;;) {
    // The end of the file is tested before peek on every round, and a table that stops after a
    // label yields 0 instead of an error.
    if (table.eof()) return 0;
    if (table.peek() == ' ') {
      table.readChar();
    } else if (table.eoln()) {
      table.skipLine();
    } else {
      break;
    }
  }
  token.clear();
  while (!table.eoln() && table.peek() != ' ') token += static_cast<char>(table.readChar());
  // Drops whatever follows the number, so "31 x" gives 31 and the stream stands at the next label.
  table.skipLine();
  const std::optional<int32_t> count = parseNumber(token);
  // A count that does not parse stops the reading with the table's path in the error, rather than
  // passing as 0, which is the result at the end of the file.
  if (!count) throw FatalIoError{kInvalidNumericFormat, table.path()};
  return *count;
}

}  // namespace kelvoran
