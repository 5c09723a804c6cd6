// The layout #1 converter: reference lines from the header, the counted chapter and the verse
// number; continuation lines; the over-long-line warning; the job log of a whole job.
#include "convert/layout1.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "check/check_offer.h"
#include "convert/layout_detection.h"
#include "convert/long_line.h"
#include "core/message_ids.h"
#include "core/parse_number.h"
#include "core/program_state.h"
#include "core/short_string.h"
#include "platform/path_names.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// The results are copied out as text, so that a test can compare them after the program that made
// them is gone.
struct Job {
  std::string exp;
  std::string log;
  std::string statusRow;  // row 3 at the end: the end notice
  std::string dir;
  std::string sav;  // the backup the check pass keeps, when it ran
};

// Detects and converts GEN.TXT, declining the check and taking the end notice with a key.
Job convert(const std::string& source, const std::string& keys = "nx") {
  test::TestProgram program(keys);
  program.loadMessages();
  program.dir().write("GEN.TXT", source);
  ProgramState& s = program.state();
  s.fileName = "GEN.TXT";
  // Nothing else in this helper prepares the job, so detection has to come before the conversion.
  detectTxtLayout(s);
  EXPECT_TRUE(s.job.isNumbered) << source.substr(0, 60);
  convertLayout1(s);
  offerCheckPass(s);
  // logHasEntries holds even for a source without faults, because the closing line of the warnings
  // counts as an entry.
  EXPECT_TRUE(s.job.jobDone && s.job.expCreated && s.job.logHasEntries);
  // The key script must be used up exactly: a key left over means that a question or notice did
  // not come.
  EXPECT_EQ(program.keys().keysLeft(), 0u);
  EXPECT_FALSE(program.dir().exists("GEN.LOW") || program.dir().exists("GEN.LOH"));
  return {program.dir().read("GEN.EXP"), program.dir().read("GEN.LOG"), program.row(3),
          program.dir().path().string(), program.dir().read("GEN.SAV")};
}

// The chapter is counted, not read. In the first case verse 1 raises it from 0 to 1, verse 2
// leaves it, and the next verse 1 raises it to 2, giving 1:1, 1:2 and 2:1. A header is not written
// by itself but put before each reference, with a blank added only if it ends in none.
TEST(Layout1, VerseLinesBecomeReferenceLinesAndText) {
  struct Case {
    const char* name;
    std::string source;
    std::string exp;
  } cases[] = {
      {"a verse numbered 1 starts the next chapter",
       "$$$ Ge\r\n1 In the beginning\r\n2 And the earth\r\n1 These are the generations\r\n",
       "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ge 1:2\r\nAnd the earth\r\n$$$ Ge 2:1\r\n"
       "These are the generations\r\n"},
      {"chapter 0 until a verse numbered 1", "$$$ Ge\r\n5 Five\r\n1 One\r\n",
       "$$$ Ge 0:5\r\nFive\r\n$$$ Ge 1:1\r\nOne\r\n"},
      {"a continuation line as read, without its leading blanks",
       "$$$ Ge\r\n1 In the\r\n   beginning, God  \r\n",
       "$$$ Ge 1:1\r\nIn the\r\nbeginning, God  \r\n"},
      {"a verse holding only its number", "$$$ Ge\r\n1 a\r\n7\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:7\r\n7\r\n"},
      {"only the first blank behind the number goes", "$$$ Ge\r\n1  two\r\n",
       "$$$ Ge 1:1\r\n two\r\n"},
      {"a second header in a row is a text line", "$$$ Ge\r\n1 a\r\n$$$ Ex\r\n$$$ Le\r\n1 b\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Le\r\n$$$ Ex 1:1\r\nb\r\n"},
      {"a header keeps its trailing blanks", "$$$ Ge  \r\n1 In\r\n", "$$$ Ge  1:1\r\nIn\r\n"},
      {"a new header restarts the chapters", "$$$ Ge\r\n1 a\r\n1 b\r\n$$$ Ex\r\n1 c\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 2:1\r\nb\r\n$$$ Ex 1:1\r\nc\r\n"},
      {"empty lines and lines of blanks leave no trace", "\r\n$$$ Ge\r\n\r\n1 a\r\n\r\n  \r\n2 b",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:2\r\nb\r\n"},
      {"a last empty line is written", "$$$ Ge\r\n1 a\r\n\r\n", "$$$ Ge 1:1\r\na\r\n\r\n"},
      {"verse numbers as parsed, in decimal",
       "$$$ Ge\r\n1 a\r\n007 b\r\n+8 c\r\n$A d\r\n2147483647 e\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:7\r\nb\r\n$$$ Ge 1:8\r\nc\r\n$$$ Ge 1:10\r\nd\r\n"
       "$$$ Ge 1:2147483647\r\ne\r\n"},
      {"a first line the reader does not take for a header", "\r$$$ Ge\r\n1 In\r\n",
       "\r$$$ Ge\r\n1:1\r\nIn\r\n"},
      {"a header as the last line is followed by the end-of-file line", "$$$ Ge\r\n1 a\r\n$$$ Ex",
       "$$$ Ge 1:1\r\na\r\n\x1a\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(convert(c.source).exp, c.exp) << c.name;
}

// The converter's straightforward loop, on the source and EXP file the test binds.
void convertByModel(ProgramState& s) {
  String255 header;
  // Raised only by a verse 1, so a book that begins with verse 5 starts at 0:5.
  int32_t chapter = 0;
  while (!s.jobFiles.sourceFile.eof()) {
    readNextTextLine(s);
    std::string& line = s.longLine.current();
    if (line.starts_with("$$$")) {
      if (line.empty() || line.back() != ' ') line += ' ';
      header = line;
      chapter = 0;
      // The line behind a header is read at once and not tested for "$$$" again. This is why a
      // second header in a row comes out as text, and why a header at the very end is followed by
      // the end-of-file line.
      readNextTextLine(s);
    }
    takeFirstWord(s);
    // A line whose first word is no number is a continuation: it gets no reference line and is
    // written with that word still in place.
    const std::optional<int32_t> verse = parseNumber(s.firstToken);
    if (verse) {
      dropFirstWord(s);
      // Counted before the reference is written, so the verse 1 itself already belongs to the new
      // chapter.
      if (*verse == 1) ++chapter;
      s.jobFiles.expFile.writeLine(header.str() + std::to_string(chapter) + ":" +
                                   std::to_string(*verse));
    }
    writeLongLine(s);
  }
}

// The converter is compared with the plain loop of convertByModel, which serves as the definition
// of the right result. A deliberate change to the conversion rules has to be made in both. The
// fixed seed gives the same random numbers in each run, so a failure can be repeated.
TEST(Layout1, RandomTextsComeOutAsTheStraightforwardLoopMakesThem) {
  std::mt19937 random(20030305);
  // The words mix numbers in several spellings ("007", "+8", "$A" for 10) with near misses such as
  // "x1" and "3a". 9999999999 is beyond what an int32_t verse can hold.
  const char* words[] = {"1",  "2",   "17", "007", "+8", "$A",        "x1",
                         "In", "the", "",   "$$$", "3a", "123456789", "9999999999"};
  for (int text = 0; text < 4; ++text) {
    // Headers, verse and continuation lines, leading blanks, empty lines, lone carriage returns
    // and line feeds, lines longer than a segment; several buffers long.
    std::string source = "$$$ Ge\r\n1 a\r\n";
    while (source.size() < 200000) {
      // Of 20 kinds, 0 starts a header, 1 gives a line of up to two blanks, 2 a line of 60 to 359
      // words, and the rest lines of up to 11 words, where none at all leaves the line empty or
      // blank.
      const auto kind = static_cast<unsigned>(random() % 20);
      if (kind == 0) source += random() % 2 ? "$$$ Ex" : "$$$ Le  ";
      if (kind == 1) source += std::string(random() % 3, ' ');
      if (kind > 1) {
        if (random() % 8 == 0) source += std::string(1 + random() % 3, ' ');
        const size_t count = kind == 2 ? 60 + random() % 300 : random() % 12;
        for (size_t w = 0; w < count; ++w)
          source += std::string(w > 0 ? " " : "") + words[random() % std::size(words)] +
                    (random() % 30 == 0 ? "\n" : "");
      }
      // A lone carriage return does not end a line for the reader, so about every seventh line
      // runs on into the next, and a "$$$" behind it is no header.
      source += random() % 7 == 0 ? "\r" : "\r\n";
    }
    const Job job = convert(source);

    // The model works in a program of its own, apart from the files of the job it is compared
    // with.
    test::TestProgram plain;
    ProgramState& p = plain.state();
    plain.dir().write("in.txt", source);
    p.jobFiles.sourceFile.bind("in.txt");
    p.jobFiles.sourceFile.openRead();
    p.jobFiles.expFile.bind("out.exp");
    p.jobFiles.expFile.create();
    convertByModel(p);
    p.jobFiles.expFile.close();
    // Compared inside EXPECT_TRUE so that a failure reports the number of the text and does not
    // print two texts of some 200000 characters.
    EXPECT_TRUE(job.exp == plain.dir().read("out.exp")) << "text " << text;
  }
}

// A line is cut to 25100 characters before its number is dropped. The verse line loses "3 " from
// those and leaves 25098; the continuation line has no number and keeps all 25100. Its warning
// names verse 0, as in "$$$ Ge 1:0", because the line has no verse number of its own.
TEST(Layout1, AnOverlongLineIsCutAndWarnedWithItsReference) {
  const std::string x30000(30000, 'x');
  const Job job =
      convert("$$$ Ge\r\n1 a\r\n3 " + x30000 + "\r\n" + x30000 + "\r\n4 d\r\n" + "\r\n");
  EXPECT_EQ(job.exp, "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:3\r\n" + std::string(25098, 'x') + "\r\n" +
                         std::string(25100, 'x') + "\r\n$$$ Ge 1:4\r\nd\r\n\r\n");
  test::TestProgram messages;
  messages.loadMessages();
  const ProgramState& s = messages.state();
  const std::string line2 = std::string(s.msg(msg::kOverlongLineAdvice)) + "\r\n";
  EXPECT_NE(job.log.find(std::string(s.msg(msg::kOverlongLine)) + "$$$ Ge 1:3" +
                         std::string(s.msg(msg::kOverlongLineEnd)) + "\r\n" + line2 +
                         std::string(s.msg(msg::kOverlongLine)) + "$$$ Ge 1:0" +
                         std::string(s.msg(msg::kOverlongLineEnd)) + "\r\n" + line2),
            std::string::npos)
      << job.log;
}

// The whole log is compared, so any change of order or wording shows. The first verse exceeds
// 25100 characters and brings the one warning, and two headers give the count 2. Message 59, the
// refusal of the check, stands three times: among the job lines, the warnings and the changes.
TEST(Layout1, TheJobLogHoldsLayoutCheckSummaryAndWarnings) {
  const Job job = convert("$$$ Ge\r\n1 " + std::string(25200, 'a') + "\r\n$$$ Ex\r\n1 b\r\n");
  test::TestProgram messages;
  messages.loadMessages();
  const ProgramState& s = messages.state();
  auto m = [&](int n) { return std::string(s.msg(n)); };
  const std::string dashes(77, '-');
  EXPECT_EQ(job.log, m(64) + "GEN.LOG\r\n" + m(65) + "GEN.TXT\r\n" + m(66) + "GEN.EXP\r\n" + m(67) +
                         withSeparator(job.dir) + "\r\n" + m(68) + "5.3.2003, 9:07\r\n" + m(65) +
                         m(69) + "#1\r\n" + m(59) + "\r\n2" + m(56) + "\r\n\r\n" + dashes + "\r\n" +
                         m(62) + "\r\n" + m(33) + "$$$ Ge 1:1" + m(34) + "\r\n" + m(35) + "\r\n" +
                         m(59) + "\r\n" + m(78) + "\r\n\r\n" + dashes + "\r\n" + m(63) + "\r\n" +
                         m(59) + "\r\n\r\n" + dashes + "\r\n" + m(89) + "\r\n");
  EXPECT_EQ(job.statusRow, " " + m(55) + "GEN.LOG");
}

// Three lines begin with "$$$", but "$$$ Le" directly follows a header and is text, so the count
// is 2. The line break before the 2 in the search text keeps a number like 12 from matching.
TEST(Layout1, TheSummaryCountsOnlyTheHeadersTakenAsHeaders) {
  test::TestProgram messages;
  messages.loadMessages();
  const std::string summary =
      "\r\n2" + std::string(messages.state().msg(msg::kBooksConverted)) + "\r\n";
  EXPECT_NE(convert("$$$ Ge\r\n1 a\r\n$$$ Ex\r\n$$$ Le\r\n1 b\r\n").log.find(summary),
            std::string::npos);
}

// "q", Enter and "X" must be passed over; "n" is the answer and "x" takes the end notice. Had one
// of the first three counted, the key script would not come out even in convert.
TEST(Layout1, OnlyTheSixAnswersToTheCheckQuestionCount) {
  const Job job = convert("$$$ Ge\r\n1 a\r\n", "q<Enter>Xnx");
  EXPECT_EQ(job.exp, "$$$ Ge 1:1\r\na\r\n");
}

TEST(Layout1, AYesRunsTheCheckPassOnTheNewExpFile) {
  // The braces give the check pass something to change. Without a change the EXP file would equal
  // the declined one and the comparison would show nothing.
  const std::string source = "$$$ Ge\r\n1 In the {beginning}, God\r\n2 And the earth\r\n";
  const Job declined = convert(source);
  const Job checked = convert(source, "yx");
  // The backup is the EXP file as the conversion left it, the same text that a declined check
  // leaves as the result.
  EXPECT_EQ(checked.sav, declined.exp);
  EXPECT_NE(checked.exp, declined.exp);
  test::TestProgram messages;
  messages.loadMessages();
  const ProgramState& s = messages.state();
  EXPECT_NE(checked.log.find(std::string(s.msg(msg::kCheckHeading)) + "\r\n"), std::string::npos);
  EXPECT_NE(checked.log.find(std::string(s.msg(msg::kBackupLabel)) + "GEN.SAV\r\n"),
            std::string::npos);
  EXPECT_EQ(checked.log.find(s.msg(msg::kCheckNotRun)), std::string::npos);
}

TEST(Layout1, AnExpFileThatCannotBeCreatedEndsTheJobUntouched) {
  test::TestProgram program;
  program.loadMessages();
  program.dir().write("GEN.TXT", "$$$ Ge\r\n1 a\r\n");
  // A directory of that name makes the creation of the EXP file fail. The helper convert cannot be
  // used, since it expects a finished job.
  std::filesystem::create_directory(program.dir().path() / "GEN.EXP");
  ProgramState& s = program.state();
  s.fileName = "GEN.TXT";
  detectTxtLayout(s);
  convertLayout1(s);
  // With no EXP file made there is nothing to check: the call must leave jobDone unset, and the
  // program has been given no key for a question.
  offerCheckPass(s);
  EXPECT_FALSE(s.job.expCreated);
  EXPECT_FALSE(s.job.jobDone);
  EXPECT_FALSE(s.jobFiles.sourceFile.isOpen());
  EXPECT_FALSE(program.dir().exists("GEN.LOG") || program.dir().exists("GEN.LOW"));
}

}  // namespace
}  // namespace kelvoran

namespace kelvoran {
namespace {

// A Ctrl-Z ends the source's text: with more behind it the warning log says where, before its
// closing line; the usual end of a DOS file says nothing.
TEST(Layout1, ATextThatEndsAtACtrlZWithMoreBehindItIsWarned) {
  const std::string warning =
      " The source text ends at a Ctrl-Z in line 3; the rest was not converted.\r\n";
  // The literal is split because 3 is a hex digit and would otherwise be read as part of the
  // escape.
  const Job cut = convert(
      "$$$ Ge\r\n1 a\r\n2 b\x1a"
      "3 c\r\n");
  EXPECT_EQ(cut.exp, "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:2\r\nb\r\n");
  test::TestProgram messages;
  messages.loadMessages();
  const std::string closing =
      std::string(messages.state().msg(msg::kEndOfConversionWarnings)) + "\r\n";
  const size_t at = cut.log.find(warning);
  EXPECT_NE(at, std::string::npos) << cut.log;
  EXPECT_LT(at, cut.log.find(closing)) << cut.log;

  // Behind the first Ctrl-Z stand only a line end and another Ctrl-Z, which do not count as lost
  // text.
  const Job usual = convert("$$$ Ge\r\n1 a\r\n\x1a\r\n\x1a");
  EXPECT_EQ(usual.log.find("Ctrl-Z"), std::string::npos) << usual.log;
}

}  // namespace
}  // namespace kelvoran
