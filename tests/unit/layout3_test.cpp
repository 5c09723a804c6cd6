// The layout #3 converter: a verse line's first word, copied unchanged, completes the header
// into the reference line; other lines go out as read; the over-long-line warning.
#include "convert/layout3.h"

#include <gtest/gtest.h>

#include "check/check_offer.h"
#include "convert/layout_detection.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// Both outputs are copied into strings because the program that wrote them is local to convert.
struct Job {
  std::string exp;
  std::string log;
};

// Detects and converts GEN.TXT, declining the check and taking the end notice with a key.
Job convert(const std::string& source) {
  test::TestProgram program("nx");
  program.loadMessages();
  program.dir().write("GEN.TXT", source);
  ProgramState& s = program.state();
  s.fileName = "GEN.TXT";
  detectTxtLayout(s);
  // Detection wants a header and a verse line with real numbers first, so each source opens with
  // such a pair; words it would refuse there, such as a:b, come only further down.
  EXPECT_TRUE(s.job.isChapterVerse) << source.substr(0, 60);
  convertLayout3(s);
  offerCheckPass(s);
  EXPECT_TRUE(s.job.jobDone && s.job.expCreated);
  // A prompt that failed to appear would leave its key behind.
  EXPECT_EQ(program.keys().keysLeft(), 0u);
  return {program.dir().read("GEN.EXP"), program.dir().read("GEN.LOG")};
}

// The first word runs to the first blank and makes a reference when its colon has something behind
// it: 1:2And passes whole, while 1: and 11 stay text. A header waits for the next verse word, so
// $$$ Ex gives $$$ Ex 1:1 and the $$$ Le behind it goes out as text. One blank joins header and
// word, unless the header already ends in blanks.
TEST(Layout3, ChapterVerseWordsBecomeReferenceLines) {
  const std::string x300(300, 'x');
  struct Case {
    const char* name;
    std::string source;
    std::string exp;
  } cases[] = {
      {"reference lines", "$$$ Ge\r\n1:1 In the beginning\r\n1:2 And the earth\r\n2:1 Thus\r\n",
       "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ge 1:2\r\nAnd the earth\r\n$$$ Ge 2:1\r\nThus\r\n"},
      {"the word is copied unchanged", "$$$ Ge\r\n01:001 In the beginning\r\n",
       "$$$ Ge 01:001\r\nIn the beginning\r\n"},
      {"letters around the colon pass", "$$$ Ge\r\n1:1 a\r\na:b text\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge a:b\r\ntext\r\n"},
      {"a colon first passes", "$$$ Ge\r\n1:1 a\r\n:1 text\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge :1\r\ntext\r\n"},
      {"a colon last or no colon is text", "$$$ Ge\r\n1:1 a\r\n1: text\r\n11 more\r\n",
       "$$$ Ge 1:1\r\na\r\n1: text\r\n11 more\r\n"},
      {"no blank behind the word", "$$$ Ge\r\n1:1 a\r\n1:2And the earth\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:2And\r\nthe earth\r\n"},
      {"a verse holding only its word", "$$$ Ge\r\n1:1\r\n1:2 b\r\n",
       "$$$ Ge 1:1\r\n\r\n$$$ Ge 1:2\r\nb\r\n"},
      {"continuation lines as read, without leading blanks",
       "$$$ Ge\r\n1:1 a\r\n  And God  said \r\nAmen\r\n",
       "$$$ Ge 1:1\r\na\r\nAnd God  said \r\nAmen\r\n"},
      {"a continuation line with no blank in its first segment",
       "$$$ Ge\r\n1:1 a\r\n" + x300 + " tail\r\n", "$$$ Ge 1:1\r\na\r\n" + x300 + " tail\r\n"},
      {"a second header in a row is a text line",
       "$$$ Ge\r\n1:1 a\r\n$$$ Ex\r\n$$$ Le\r\n1:1 b\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Le\r\n$$$ Ex 1:1\r\nb\r\n"},
      {"a header keeps its trailing blanks", "$$$ Ge  \r\n1:1 a\r\n", "$$$ Ge  1:1\r\na\r\n"},
      {"a last empty line is written", "$$$ Ge\r\n1:1 a\r\n\r\n", "$$$ Ge 1:1\r\na\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(convert(c.source).exp, c.exp) << c.name;
}

TEST(Layout3, AnOverlongVerseLineIsCutAndWarnedWithItsWord) {
  // The word and its blank count towards the limit: 4 characters and the 25,096 kept make 25,100
  // of the source line. The 1:6 line shows that the cut-off rest is skipped, not read as another
  // line.
  const Job job = convert("$$$ Ge\r\n1:1 a\r\n1:5 " + std::string(30000, 'x') + "\r\n1:6 b\r\n");
  EXPECT_EQ(job.exp, "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:5\r\n" + std::string(25096, 'x') +
                         "\r\n$$$ Ge 1:6\r\nb\r\n");
  test::TestProgram messages;
  messages.loadMessages();
  const ProgramState& s = messages.state();
  // A single search string also checks the order of the parts and that nothing stands between
  // them.
  EXPECT_NE(job.log.find(std::string(s.msg(msg::kOverlongLine)) + "$$$ Ge 1:5" +
                         std::string(s.msg(msg::kOverlongLineEnd)) + "\r\n" +
                         std::string(s.msg(msg::kOverlongLineAdvice)) + "\r\n"),
            std::string::npos)
      << job.log;
  EXPECT_NE(job.log.find(std::string(s.msg(msg::kSourceLabel)) +
                         std::string(s.msg(msg::kLayoutWord)) + "#3\r\n"),
            std::string::npos);
}

TEST(Layout3, AnExpFileThatCannotBeCreatedEndsTheJobUntouched) {
  test::TestProgram program;
  program.loadMessages();
  program.dir().write("GEN.TXT", "$$$ Ge\r\n1:1 a\r\n");
  // A directory of the same name makes the creation fail.
  std::filesystem::create_directory(program.dir().path() / "GEN.EXP");
  ProgramState& s = program.state();
  s.fileName = "GEN.TXT";
  detectTxtLayout(s);
  convertLayout3(s);
  offerCheckPass(s);
  EXPECT_FALSE(s.job.expCreated || s.job.jobDone);
  // Detection leaves the source open, so the early return has to close it too.
  EXPECT_FALSE(s.jobFiles.sourceFile.isOpen());
  EXPECT_FALSE(program.dir().exists("GEN.LOG") || program.dir().exists("GEN.LOW"));
}

}  // namespace
}  // namespace kelvoran
