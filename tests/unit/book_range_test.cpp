// The book range menu: every key and dialog with the range, the table column and the verse
// table position it leaves; the table of book numbers; reading and passing over verse records.
#include "data/book_range.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/reference_files.h"
#include "data/book_table.h"
#include "platform/io_error.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// A user table pair of books named prefix1, prefix2, ..., each of two chapters.
void writeUserTable(test::TempDir& dir, const std::string& name, const std::string& prefix,
                    int books) {
  // Each book gives a name line and a count line in the .tob file, and each chapter a label line
  // and a count line in the .tov file. Prefix M with 12 books gives M1 to M12 and 24 verse
  // records, M1 1 to M12 2, all with 3 verses.
  std::string tob, tov;
  for (int book = 1; book <= books; ++book) {
    tob += prefix + std::to_string(book) + "\r\n2\r\n";
    for (int chapter = 1; chapter <= 2; ++chapter)
      tov += prefix + std::to_string(book) + " " + std::to_string(chapter) + "\r\n3\r\n";
  }
  dir.write(name + ".tob", tob);
  dir.write(name + ".tov", tov);
}

// Messages written as {n} in an expected notice are replaced by their text.
std::string expandMessages(const ProgramState& s, std::string text) {
  for (size_t open; (open = text.find('{')) != std::string::npos;) {
    const size_t close = text.find('}', open);
    // The braces go with the number: in {21}10{22} the first replacement takes four characters,
    // and stoi stops at the closing brace by itself. The search begins at the front again, so no
    // message text may contain an opening brace of its own.
    text.replace(open, close - open + 1, s.msg(std::stoi(text.substr(open + 1))));
  }
  return text;
}

class BookRangeMenu {
 public:
  explicit BookRangeMenu(const std::string& keys) : program_(keys) {
    test::TempDir& dir = program_.dir();
    dir.addReferenceFiles();
    writeUserTable(dir, "mine", "M", 12);
    writeUserTable(dir, "qq", "Q", 2);
    writeUserTable(dir, "b\xc3\xa4r", "B", 1);  // a name with a letter beyond ASCII
    writeUserTable(dir, "only", "O", 1);
    std::filesystem::remove(dir.path() / "only.tov");
    dir.write("bad.tob", "Aa\r\n1\r\nBb\r\nx\r\n");
    writeUserTable(dir, "badv", "V", 1);
    dir.write("badv.tov", "V1 1\r\n3\r\nV1 2\r\nthree\r\n");
    writeUserTable(dir, "kjv", "K", 1);  // the user's own pair of a shipped versification's name
    program_.loadMessages();
    ProgramState& s = program_.state();
    s.references.dataDir = test::utf8Name(test::shareDir());
    s.dataFile.bind(referencePath(s, "bible.tob"));
    s.tableChoice = BookTable::kStandard;
    loadBookTable(s);
    s.bookRange = {99, 99, 99, 99};
    s.tableChoice = 7;
  }

  ProgramState& state() { return program_.state(); }
  test::TestProgram& program() { return program_; }
  // The label of the verse table record the stream stands on.
  std::string nextLabel() {
    if (!state().verseTable.isOpen()) return "(closed)";
    std::string label;
    // Reading moves the stream on, so a test can ask for the label once after the menu has run.
    state().verseTable.readLine(label, 255);
    return label;
  }

 private:
  test::TestProgram program_;
};

TEST(BookRange, EveryMenuKeyAndDialogSetsTheRangeTheColumnAndTheVerseTablePosition) {
  struct Case {
    const char* keys;
    BookRange range;
    int choice;
    const char* label;
    const char* notice = "";  // the screen at the first <Screen>, with {n} for message n
    bool quit = false;
    bool fault = false;
  } cases[] = {
      {"O", {1, 39, 0, 99}, 1, "Ge 1"},
      {"o", {1, 39, 0, 99}, 1, "Ge 1"},
      {"N", {57, 83, 0, 99}, 1, "Mt 1"},
      {"a", {40, 56, 0, 99}, 1, "1Es 1"},
      {"W", {1, 39, 57, 83}, 1, "Ge 1"},
      {"x", {1, 83, 0, 99}, 1, "Ge 1"},
      // Extended keys whose codes are the letters O, S, R, Q, and a plain H, are ignored.
      {"<Up><End><Del><Ins><PgDn><F1>H<Screen>X", {1, 83, 0, 99}, 1, "Ge 1", "{14}"},
      {"q", {99, 99, 99, 99}, 7, "(closed)", "", true},
      // One book.
      {"s1<Enter>", {1, 1, 0, 99}, 1, "Ge 1"},
      {"S2<Enter>", {2, 2, 0, 99}, 1, "Ex 1"},
      {"s0<Enter><Screen>x84<Enter>xabc<Enter>x<Enter>x7 <Enter>x 7<Enter>",
       {7, 7, 0, 99},
       1,
       "Jud 1",
       "{17}{3}"},
      // A range.
      {"r5<Enter>5<Enter>", {5, 5, 0, 99}, 1, "De 1"},
      {"R10<Enter>5<Enter><Screen>x12<Enter>", {10, 12, 0, 99}, 1, "2Sa 1", "{21}10{22}{3}"},
      {"r30<Enter>60<Enter><Screen>n", {30, 39, 57, 60}, 1, "Am 1", "{23}"},
      {"r30<Enter>60<Enter>J", {30, 60, 0, 99}, 1, "Am 1"},
      {"r40<Enter>60<Enter>", {40, 60, 0, 99}, 1, "1Es 1"},
      {"r30<Enter>56<Enter>", {30, 56, 0, 99}, 1, "Am 1"},
      {"r39<Enter>57<Enter>y", {39, 57, 0, 99}, 1, "Mal 1"},
      {"r39<Enter>57<Enter><Enter><Esc><Up><x00>nhN", {39, 39, 57, 57}, 1, "Mal 1"},
      // A user table pair.
      {"umine<Enter>", {1, 12, 0, 99}, 2, "M1 1"},
      {"Uqq<Enter>", {1, 2, 0, 99}, 2, "Q1 1"},
      {"ub<x84>r<Enter>", {1, 1, 0, 99}, 2, "B1 1"},
      {"uq<Enter>q", {1, 83, 0, 99}, 2, "(closed)", "", true},
      {"uQ<Enter>o", {1, 39, 0, 99}, 1, "Ge 1"},
      {"u123456789<Enter><Screen>x<Enter>xmine<Enter>",
       {1, 12, 0, 99},
       2,
       "M1 1",
       "{26}123456789{29}"},
      {"unone<Enter><Screen>xmine<Enter>", {1, 12, 0, 99}, 2, "M1 1", "{26}none{27}"},
      {"uonly<Enter><Screen>xmine<Enter>", {1, 12, 0, 99}, 2, "M1 1", "{26}only{28}"},
      // The shipped versifications, in any case and with names beyond 8 characters; a user's
      // own pair of the same name wins.
      {"unrsva<Enter>", {1, 83, 0, 99}, 2, "Ge 1"},
      {"uSynodalProt<Enter>", {1, 66, 0, 99}, 2, "Ge 1"},
      {"uKJV<Enter>", {1, 1, 0, 99}, 2, "K1 1"},
      {"uCatholic22<Enter><Screen>xmine<Enter>", {1, 12, 0, 99}, 2, "M1 1", "{26}Catholic22{29}"},
      // A faulty table: its notices, then the menu again; a second try takes one name, and an
      // empty one gets no notice.
      {"ubad<Enter><Screen>xu<Enter>o", {1, 39, 0, 99}, 1, "Ge 1", "{10}Bb{11}{3}", false, true},
      {"ubadv<Enter><Screen>xq", {1, 1, 0, 99}, 2, "(closed)", "{12}V1 2{11}{3}", true, true},
  };
  for (const Case& c : cases) {
    BookRangeMenu menu(c.keys);
    ProgramState& s = menu.state();
    chooseBookRange(s);
    const BookRange& r = s.bookRange;
    EXPECT_EQ(std::vector<int>({r.firstBook, r.lastBook, r.secondFirst, r.secondLast}),
              std::vector<int>(
                  {c.range.firstBook, c.range.lastBook, c.range.secondFirst, c.range.secondLast}))
        << c.keys;
    EXPECT_EQ(s.tableChoice, c.choice) << c.keys;
    EXPECT_EQ(s.job.rangeQuit, c.quit) << c.keys;
    EXPECT_EQ(s.job.tableError, c.fault) << c.keys;
    EXPECT_EQ(menu.nextLabel(), c.label) << c.keys;
    EXPECT_EQ(menu.program().keys().keysLeft(), 0u) << c.keys;
    if (*c.notice) {
      const auto& shots = menu.program().keys().snapshots();
      ASSERT_FALSE(shots.empty()) << c.keys;
      EXPECT_NE(shots[0].find(expandMessages(s, c.notice)), std::string::npos) << c.keys << "\n"
                                                                               << shots[0];
    }
  }
}

TEST(BookRange, TheTableOfBookNumbersFillsTheWorkArea) {
  BookRangeMenu menu("");
  ProgramState& s = menu.state();
  showBookNumbers(s);
  test::TestProgram& program = menu.program();
  EXPECT_EQ(program.row(8),
            test::trimRight(std::string(" ").append(s.msg(msg::kBookNumbersHeading))));
  // The numbers run down the columns, in rows 9 to 23: the first column goes from 1 here to 15 in
  // row 23. The heading inside the third column costs it two places, so it ends with 43 rather
  // than 45.
  EXPECT_EQ(program.row(9),
            "  1:  Ge      16: Ne      31: Ob      44: Est     58: Mr      73: Tit");
  EXPECT_EQ(program.row(19),
            "  11: 1Ki     26: Eze     apocrypha   54: 3Ma     68: Col     83: Re");
  EXPECT_EQ(program.row(23), "  15: Ezr     30: Am      43: Jdt                 72: 2Ti");
  EXPECT_EQ(program.row(24), "");
}

TEST(VerseRecords, ACountIsReadPastBlanksAndLineEndsAndTheRestOfItsLineSkipped) {
  struct Case {
    const char* name;
    std::string file;
    // 0 is the answer when no count is left, so it marks the end and is no error. In the second
    // row 7 is accepted with text behind it because a blank ends the number.
    std::vector<int32_t> counts;  // the records read in turn; the last one at the end
  } cases[] = {
      {"one record", "Ge 1\r\n31\r\n", {31, 0}},
      {"blanks in front, text behind", "L\r\n  7 rest\r\nL2\r\n5\r\n", {7, 5, 0}},
      {"empty and blank lines in front", "L\r\n\r\n \r\n8\r\nL2\r\n9", {8, 9, 0}},
      {"a label without a count", "L\r\n", {0}},
      {"an empty file", "", {0}},
      {"a count at a Ctrl-Z", "L\r\n12\x1a", {12, 0}},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    program.dir().write("t.tov", c.file);
    ProgramState& s = program.state();
    s.verseTable.bind("t.tov");
    s.verseTable.openRead();
    std::vector<int32_t> counts;
    for (size_t i = 0; i < c.counts.size(); ++i) counts.push_back(readVerseRecord(s));
    EXPECT_EQ(counts, c.counts) << c.name;
  }
}

TEST(VerseRecords, ACountThatIsNotANumberIsAFatalReadError) {
  // A blank may end the number but a letter may not, so 3x is refused; a tab in front is not
  // skipped as a blank is.
  for (const char* count : {"x", "3x", "\t3"}) {
    test::TestProgram program;
    program.dir().write("t.tov", std::string("L\r\n") + count + "\r\n");
    ProgramState& s = program.state();
    s.verseTable.bind("t.tov");
    s.verseTable.openRead();
    try {
      readVerseRecord(s);
      ADD_FAILURE() << count;
    } catch (const FatalIoError& error) {
      EXPECT_EQ(error.code, kInvalidNumericFormat) << count;
    }
  }
}

TEST(VerseRecords, SkippingPassesOverTwoLinesPerChapterAndNothingForACountBelowOne) {
  test::TestProgram program;
  program.dir().write("t.tov", "A 1\r\n1\r\nA 2\r\n2\r\nB 1\r\n3\r\n");
  ProgramState& s = program.state();
  s.books.store(1, BookTable::kStandard).chapterCount = 2;
  s.books.store(2, BookTable::kStandard).chapterCount = -4;
  s.tableChoice = BookTable::kStandard;
  s.verseTable.bind("t.tov");
  s.verseTable.openRead();
  // Book 2, with its count of -4, moves nothing. Book 1 then passes two chapters of two lines
  // each, up to the 2 under A 2, and the next read finds B 1 with 3. One line too many or too few
  // would not give 3.
  skipVerseRecords(s, 2);
  skipVerseRecords(s, 1);
  EXPECT_EQ(readVerseRecord(s), 3);
}

}  // namespace
}  // namespace kelvoran
