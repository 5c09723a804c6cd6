// The three reader forms, the writer and the word operations of the long line.
#include "convert/long_line.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "test_support.h"

namespace kelvoran {
namespace {

// Checks the long line's readers on fixed cases and then, on large random texts, against
// ModelReader, which does the same steps one character at a time. A stands for readSourceLine, B
// for readCheckLine and C for readCountedLine. Each reads a line of the source file into segments
// that count from 1, and sets lineOverflow once 100 of them are full. The source file must be
// bound and opened before a read, and the EXP file created before a write and closed before its
// text is compared.
enum class Form { A, B, C };

// A copy of what one read left, needed because the next read fills the same long line again.
struct Read {
  std::vector<size_t> segmentSizes;
  bool overflow;
  std::string firstSegment;
};

// Reads `reads` lines of bytes in one form and describes each.
std::vector<Read> readAll(const std::string& bytes, Form form, int reads) {
  test::TestProgram program;
  program.dir().write("in.txt", bytes);
  ProgramState& s = program.state();
  s.jobFiles.sourceFile.bind("in.txt");
  s.jobFiles.sourceFile.openRead();
  std::vector<Read> result;
  for (int i = 0; i < reads; ++i) {
    if (form == Form::A) readSourceLine(s);
    if (form == Form::B) readCheckLine(s);
    if (form == Form::C) readCountedLine(s);
    // Segment 1 is taken as it stands even when it is empty; the sizes of all segments are added
    // below, from index 1 to segmentCount.
    Read r{{}, s.longLine.lineOverflow, s.longLine.segments[1]};
    for (int k = 1; k <= s.longLine.segmentCount; ++k)
      r.segmentSizes.push_back(s.longLine.segments[k].size());
    result.push_back(r);
  }
  return result;
}

// A full segment holds 251 characters in form A, 226 in B and 250 in C, so 600 characters in A
// give 251, 251 and 98. A segment is closed as soon as it is full, so a line of exactly 251 leaves
// an empty second one. Filling segment 100 is already an overflow, though no character is lost
// yet: 25100 in A overflows and 25099 does not.
TEST(LongLine, SegmentSizesAndOverflowOfEachForm) {
  const std::string x600(600, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    Form form;
    std::vector<size_t> sizes;
    bool overflow;
  } cases[] = {
      {"600 A", x600 + "\r\n", Form::A, {251, 251, 98}, false},
      {"600 B", x600 + "\r\n", Form::B, {226, 226, 148}, false},
      {"600 C", x600 + "\r\n", Form::C, {250, 250, 100}, false},
      {"exactly 251 A", std::string(251, 'x') + "\r\n", Form::A, {251, 0}, false},
      {"exactly 250 C", std::string(250, 'x') + "\r\n", Form::C, {250, 0}, false},
      {"exactly 226 B", std::string(226, 'x') + "\r\n", Form::B, {226, 0}, false},
      {"250 A", std::string(250, 'x') + "\r\n", Form::A, {250}, false},
      {"25100 A", std::string(25100, 'x') + "\r\n", Form::A, std::vector<size_t>(100, 251), true},
      {"22600 B", std::string(22600, 'x') + "\r\n", Form::B, std::vector<size_t>(100, 226), true},
      {"25000 C", std::string(25000, 'x') + "\r\n", Form::C, std::vector<size_t>(100, 250), true},
      {"25099 A", std::string(25099, 'x') + "\r\n", Form::A,
       [] {
         // 99 full segments and a last one of 250 make 25099, one character short of the overflow.
         std::vector<size_t> v(100, 251);
         v.back() = 250;
         return v;
       }(),
       false},
  };
  for (const Case& c : cases) {
    const Read r = readAll(c.bytes, c.form, 1)[0];
    EXPECT_EQ(r.segmentSizes, c.sizes) << c.name;
    EXPECT_EQ(r.overflow, c.overflow) << c.name;
  }
}

TEST(LongLine, OneCharacterMoreThanTheLimitIsSkippedWithTheLineEnd) {
  // The limits are 100 full segments of each form: 100 times 251, 226 and 250.
  for (auto [form, limit] : {std::pair{Form::A, 25100}, {Form::B, 22600}, {Form::C, 25000}}) {
    const auto reads = readAll(std::string(limit, 'x') + "y\r\nnext\r\n", form, 2);
    EXPECT_TRUE(reads[0].overflow) << limit;
    EXPECT_EQ(reads[0].segmentSizes.size(), 100u) << limit;
    // The y beyond the limit must go with the line end; if it stayed in the file, the second read
    // would start with it.
    EXPECT_EQ(reads[1].firstSegment, "next") << limit;
  }
}

// A and B take a character before they test for the end of the line. They therefore drop one empty
// line and gather the next, keep a lone carriage return or a Ctrl-Z that comes first, and give a
// Ctrl-Z as text at the end of the file. C tests first, so an empty line stays a line, the end of
// the file gives an empty one, and a Ctrl-Z is never passed: each further read stops in front of
// it again.
TEST(LongLine, EmptyLinesAndTheEndOfTheFileInEachForm) {
  struct Case {
    const char* name;
    std::string bytes;
    Form form;
    std::vector<std::string> lines;
  } cases[] = {
      {"A gathers past one empty line", "\r\nabc\r\nz", Form::A, {"abc", "z"}},
      {"A on two empty lines", "\r\n\r\nabc\r\n", Form::A, {"", "abc"}},
      {"B gathers past one empty line", "\r\nabc\r\n", Form::B, {"abc", "\x1a"}},
      {"C on two empty lines", "\r\n\r\nabc", Form::C, {"", "", "abc"}},
      {"C keeps an empty line", "\r\nabc\r\n", Form::C, {"", "abc"}},
      {"A at the physical end", "abc", Form::A, {"abc", "\x1a"}},
      {"B at the physical end", "", Form::B, {"\x1a", "\x1a"}},
      {"C at the physical end", "abc", Form::C, {"abc", ""}},
      {"A takes a Ctrl-Z with text behind it",
       "a\x1a"
       "bc\r\nd",
       Form::A,
       {"a",
        "\x1a"
        "bc"}},
      {"C stops in front of a Ctrl-Z",
       "\x1a"
       "bc\r\n",
       Form::C,
       {"", ""}},
      {"a line feed ends the lines of a unix text", "abc\ndef\r\nx", Form::A, {"abc", "def"}},
      {"a lone line feed behind the first carriage return is a character",
       "x\r\nabc\ndef\r\n",
       Form::A,
       {"x", "abc\ndef"}},
      {"A keeps a lone carriage return of an empty line", "\rabc\r\n", Form::A, {"\rabc", "\x1a"}},
      {"A on a carriage return before an empty line", "\r\r\nabc", Form::A, {"\r", "abc"}},
      {"C on a lone carriage return", "\rabc", Form::C, {"", "abc"}},
  };
  for (const Case& c : cases) {
    // The number of expected lines sets the number of reads, which may go on past the end of the
    // file.
    const auto reads = readAll(c.bytes, c.form, static_cast<int>(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(reads[i].firstSegment, c.lines[i]) << c.name << ", read " << i + 1;
  }
}

TEST(LongLine, WriteLongLineWritesTheLineAsHeld) {
  test::TestProgram program;
  // 603 characters fill segments of 251, 251 and 101, so the writer has to join three without a
  // break.
  const std::string line = std::string(600, 'x') + "end";
  program.dir().write("in.txt", line + "\r\nshort\r\n");
  ProgramState& s = program.state();
  s.jobFiles.sourceFile.bind("in.txt");
  s.jobFiles.sourceFile.openRead();
  s.jobFiles.expFile.bind("out.txt");
  s.jobFiles.expFile.create();
  readSourceLine(s);
  writeLongLine(s);
  // The second write shows that writing leaves the line unchanged.
  writeLongLine(s);
  readSourceLine(s);
  // The short line must not bring along segments left from the long one before it.
  writeLongLine(s);
  s.jobFiles.expFile.close();
  EXPECT_EQ(program.dir().read("out.txt"), line + "\r\n" + line + "\r\nshort\r\n");
}

TEST(LongLine, WritingWithoutTheFirstWordWritesWhatDroppingItWouldAndKeepsTheLine) {
  const std::vector<std::vector<std::string>> lines = {
      {"12 In the beginning"},
      {"5"},
      {""},
      {" lead"},
      {"7  two"},
      {"3 " + std::string(249, 'x'), "tail"},
      {std::string(251, 'x'), "y z"},
      {"1 a", "", "b c"},
  };
  for (const std::vector<std::string>& segments : lines) {
    test::TestProgram program;
    ProgramState& s = program.state();
    // The line is set up by hand, without a reader, so segmentCount has to be set to match the
    // segments filled from index 1.
    s.longLine.segmentCount = static_cast<int32_t>(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) s.longLine.segments[i + 1] = segments[i];
    s.jobFiles.expFile.bind("out.txt");
    s.jobFiles.expFile.create();
    writeLongLineWithoutFirstWord(s);
    // The line must still be whole here, or dropFirstWord below would remove a second word and the
    // comparison would mean nothing.
    EXPECT_EQ(s.longLine.current(), segments[0]);
    dropFirstWord(s);
    writeLongLine(s);
    s.jobFiles.expFile.close();
    const std::string written = program.dir().read("out.txt");
    const size_t half = written.size() / 2;
    // The first half comes from the direct write and the second from dropping the word and
    // writing. Outputs that differ in length or content make the halves unequal.
    EXPECT_EQ(written.substr(0, half), written.substr(half)) << segments[0];
  }
}

// A word ends at the first blank, and just that one blank goes with it: "7  two" leaves " two",
// and a leading blank gives an empty word. The operations differ on a line without a blank:
// dropFirstWord leaves "Amen" standing, while cutFirstWord moves it to firstToken and empties the
// line.
TEST(LongLine, WordOperationsOnTheCurrentLine) {
  struct Case {
    const char* line;
    const char* taken;
    const char* afterDrop;
    const char* afterCut;
  } cases[] = {
      {"12 In the beginning", "12", "In the beginning", "In the beginning"},
      {"Amen", "Amen", "Amen", ""},
      {"5", "5", "5", ""},
      {"", "", "", ""},
      {" lead", "", "lead", "lead"},
      {"7  two", "7", " two", " two"},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    ProgramState& s = program.state();
    s.longLine.current() = c.line;
    takeFirstWord(s);
    EXPECT_EQ(s.firstToken, c.taken) << c.line;
    dropFirstWord(s);
    EXPECT_EQ(s.longLine.current(), c.afterDrop) << c.line;
    s.longLine.current() = c.line;
    // Cleared so that the word checked below comes from cutFirstWord and is not left over from
    // takeFirstWord.
    s.firstToken.clear();
    cutFirstWord(s);
    EXPECT_EQ(s.firstToken, c.taken) << c.line;
    EXPECT_EQ(s.longLine.current(), c.afterCut) << c.line;
  }
}

TEST(LongLine, StripLeadingBlanksKeepsATab) {
  test::TestProgram program;
  ProgramState& s = program.state();
  for (auto [line, stripped] : {std::pair{"   x y", "x y"}, {"\t x", "\t x"}, {"    ", ""}}) {
    s.longLine.current() = line;
    stripLeadingBlanks(s);
    EXPECT_EQ(s.longLine.current(), stripped) << line;
  }
}

TEST(LongLine, ReadNextTextLineSkipsBlankLinesAndLooksAtSegmentOneOnly) {
  const std::string blanks251(251, ' ');
  test::TestProgram program;
  // The 251 blanks fill segment 1 and push "tail" into segment 2. As the test for a blank line
  // looks at segment 1 alone, this line is skipped despite its text.
  program.dir().write("in.txt", "\r\n   \r\n" + blanks251 + "tail\r\n  text\r\n\r\n");
  ProgramState& s = program.state();
  s.jobFiles.sourceFile.bind("in.txt");
  s.jobFiles.sourceFile.openRead();
  readNextTextLine(s);
  EXPECT_EQ(s.longLine.current(), "text");
  readNextTextLine(s);
  // With no text line left, the search ends at the end of the file with an empty line instead of
  // going on.
  EXPECT_EQ(s.longLine.current(), "");
  EXPECT_TRUE(s.jobFiles.sourceFile.eof());
}

// The reader forms one character at a time, the straightforward way, on the bytes as the text
// stream hands them over: the reference model for the bulk readers, whose scans cross the file
// buffer's refills.
class ModelReader {
 public:
  // Expects the bytes as asReadersGetIt gives them, not the raw file text.
  explicit ModelReader(std::string bytes) : in_(std::move(bytes)) {}

  struct Line {
    std::vector<std::string> segments;
    bool overflow = false;
    bool operator==(const Line&) const = default;
  };

  Line read(Form form) { return form == Form::C ? readTestBefore() : readTestAfter(form); }
  size_t position() const { return pos_; }
  size_t size() const { return in_.size(); }

 private:
  // Looks without taking anything. A line feed is no end of line here.
  bool atEndOfLine() const { return pos_ >= in_.size() || in_[pos_] == '\r' || in_[pos_] == 26; }
  // Past the end it gives a Ctrl-Z without moving, so position() stays at the size.
  char readChar() { return pos_ >= in_.size() ? '\x1a' : in_[pos_++]; }
  void skipLine() {
    while (pos_ < in_.size() && in_[pos_] != '\r' && in_[pos_] != 26) ++pos_;
    // Takes the carriage return and a line feed right behind it. At a Ctrl-Z nothing is taken, so
    // the next read starts on it.
    if (pos_ < in_.size() && in_[pos_] == '\r' && ++pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
  }

  Line readTestAfter(Form form) {
    // The count is compared after the character is added, so a segment closes at 251 or 226.
    const size_t limit = form == Form::A ? 250 : 225;
    Line line;
    std::string buffer;
    size_t count = 0;
    size_t segmentCount = 1;
    for (;;) {
      buffer += readChar();
      ++count;
      // Drops an empty line at the start and reads on. Later segments can't begin with a carriage
      // return, since the test at the foot of the loop ends the line first.
      if (count == 2 && buffer == "\r\n") {
        buffer.clear();
        count = 0;
      }
      if (count > limit) {
        line.segments.push_back(buffer);
        ++segmentCount;
        buffer.clear();
        count = 0;
      }
      if (atEndOfLine() || segmentCount == 101) break;
    }
    skipLine();
    // The count reaches 101 when the hundredth segment closes; the buffer is empty then and isn't
    // kept.
    if (segmentCount == 101) {
      line.overflow = true;
    } else {
      line.segments.push_back(buffer);
    }
    return line;
  }

  Line readTestBefore() {
    Line line;
    std::string buffer;
    // Starts at 1, so the count passes 250 after the 250th character, not the 251st.
    size_t count = 1;
    size_t segmentCount = 1;
    while (!atEndOfLine() && segmentCount != 101) {
      buffer += readChar();
      ++count;
      if (count > 250) {
        line.segments.push_back(buffer);
        ++segmentCount;
        buffer.clear();
        count = 1;
      }
    }
    if (segmentCount == 101) {
      line.overflow = true;
    } else {
      line.segments.push_back(buffer);
    }
    skipLine();
    return line;
  }

  std::string in_;
  size_t pos_ = 0;
};

// Lines of every length up to past the overflow, with every kind of line end, lone line feeds,
// blanks and now and then a Ctrl-Z: several hundred kilobytes, so lines straddle the refills.
// Form C never reads past a Ctrl-Z, so its texts hold none.
std::string randomText(unsigned seed, bool withCtrlZ) {
  // The seed fixes the text, so a failure can be repeated from the seed in its message.
  std::mt19937 random(seed);
  const char* ends[] = {"\r\n", "\r\n", "\r\n", "\r", "\n", "\r\n\r\n", "\r\n\x1a"};
  std::string text;
  while (text.size() < 400000) {
    const auto kind = static_cast<unsigned>(random() % 10);
    // One line in ten has 22000 to 25999 characters, a range that spans all three overflow limits.
    const size_t length = kind == 0  ? 22000 + random() % 4000
                          : kind < 3 ? random() % 600
                                     : random() % 80;
    for (size_t i = 0; i < length; ++i)
      text += random() % 7 == 0 ? ' ' : static_cast<char>('a' + random() % 26);
    // The end with the Ctrl-Z must stay last in the table, because texts without one are made by
    // leaving out the last entry.
    text += ends[random() % (std::size(ends) - (withCtrlZ ? 0 : 1))];
  }
  return text;
}

TEST(LongLine, EachFormReadsAsItsStepsDoOneCharacterAtATime) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    for (Form form : {Form::A, Form::B, Form::C}) {
      // Odd seeds make Unix texts: their first line ends in a line feed.
      const std::string text =
          (seed % 2 == 1 ? "first\n" : "first\r\n") + randomText(seed, form != Form::C);
      test::TestProgram program;
      program.dir().write("in.txt", text);
      ProgramState& s = program.state();
      s.jobFiles.sourceFile.bind("in.txt");
      s.jobFiles.sourceFile.openRead();
      ModelReader model(test::asReadersGetIt(text));
      for (int read = 1; model.position() < model.size() && read < 100000; ++read) {
        const size_t before = model.position();
        const ModelReader::Line want = model.read(form);
        if (form == Form::A) readSourceLine(s);
        if (form == Form::B) readCheckLine(s);
        if (form == Form::C) readCountedLine(s);
        ModelReader::Line got;
        got.overflow = s.longLine.lineOverflow;
        for (int k = 1; k <= s.longLine.segmentCount; ++k)
          got.segments.push_back(s.longLine.segments[k]);
        // Stops at the first difference, since after it the reader and the model may stand at
        // different places and later reads would tell nothing.
        ASSERT_EQ(got, want) << "seed " << seed << ", form " << static_cast<int>(form) << ", read "
                             << read << " at byte " << before;
        // A read that takes nothing would repeat without end, so the loop stops there.
        if (model.position() == before) break;
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran
