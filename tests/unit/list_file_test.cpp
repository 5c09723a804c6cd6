// The list-file job: sources joined into one EXP file with the listed abbreviations, chapters
// counted in layout #1, the pairs of the list, its job log, and the lists it refuses.
#include "convert/list_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/program_state.h"
#include "core/program_texts.h"
#include "job_runs.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using Files = std::map<std::string, std::string>;

// Runs the list-file job on a small BIBLE.LIS and compares the EXP text, the log, the status rows
// and the flags that it leaves. runList sets up the directory, does the run and copies the results
// into a ListJob before the test program ends, so the tests work on plain values. Expected log
// lines are put together from the message table through message(), so the tests name texts by
// number. The two headings here are the non-empty lines that a list holds before its pairs of
// source name and abbreviation.
constexpr const char* kHeadings = "My Bible\r\n--------\r\n";

struct ListJob {
  std::string exp;
  std::string log;
  std::string status;  // rows 3 and 4 at the end
  // Both come from the job's state and not from the directory, so they can be false although
  // something named BIBLE.EXP exists.
  bool expCreated, jobDone;
  bool expExists, logExists;
  // 0 means that the run took each key it was given, so no expected question or notice was left
  // out.
  size_t keysLeft;
};

// Runs BIBLE.LIS as the dispatch does, with the files given beside it; the keys answer the
// check question (declined) and the end notice, or the refusal's notice.
ListJob runList(const std::string& list, const Files& files, const std::string& keys = "nx",
                const char* directory = nullptr) {
  test::TestProgram program(keys);
  program.loadMessages();
  // Made before the run, so that a directory bearing the name of an output file is in the way when
  // the job tries to create it.
  if (directory != nullptr) std::filesystem::create_directory(program.dir().path() / directory);
  program.dir().write("BIBLE.LIS", list);
  for (const auto& [name, text] : files) program.dir().write(name, text);
  ProgramState& s = program.state();
  test::runListJobOn(s, "BIBLE.LIS");
  // Checked here because every test goes through this function: neither file may stay behind,
  // whether the job finished, was refused or broke off.
  EXPECT_FALSE(program.dir().exists("BIBLE.LOW") || program.dir().exists("BIBLE.LOH"));
  // The values fill ListJob by position, so their order must follow the order of its members.
  return {program.dir().read("BIBLE.EXP"),
          program.dir().read("BIBLE.LOG"),
          program.row(3) + "\n" + program.row(4),
          s.job.expCreated,
          s.job.jobDone,
          program.dir().exists("BIBLE.EXP"),
          program.dir().exists("BIBLE.LOG"),
          program.keys().keysLeft()};
}

// Returns a copy, because the program whose state holds the table ends with this function.
std::string message(int number) {
  test::TestProgram program;
  program.loadMessages();
  return std::string(program.state().msg(number));
}

TEST(ListFile, TwoSourcesBecomeOneExpFileWithTheirLogLines) {
  const ListJob job = runList(std::string(kHeadings) + "GEN.TXT\r\nGe\r\nEXO.TXT\r\nEx\r\n",
                              {{"GEN.TXT", "1 In the beginning\r\n2 And the earth\r\n"},
                               {"EXO.TXT", "1 Now these are the names\r\n"}});
  EXPECT_EQ(job.exp,
            "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ge 1:2\r\nAnd the earth\r\n"
            "$$$ Ex 1:1\r\nNow these are the names\r\n");
  // The layout is logged as #1, each converted source gets a running number, and the closing line
  // gives their count, here 2.
  const std::string expectedLines = message(70) + "\r\n" + message(65) + message(69) + "#1\r\n" +
                                    message(71) + "\r\n 1: GEN.TXT\r\n 2: EXO.TXT\r\n" +
                                    message(59) + "\r\n2" + message(56) + "\r\n";
  EXPECT_NE(job.log.find(expectedLines), std::string::npos) << job.log;
  EXPECT_NE(job.log.find(message(65) + "BIBLE.LIS\r\n"), std::string::npos);
  EXPECT_TRUE(job.expCreated && job.jobDone);
  // Both default keys were taken: n at the check question and x at the end notice.
  EXPECT_EQ(job.keysLeft, 0u);
}

// Layout #1 has verse numbers only, so the chapter goes up when a number is lower than the one
// before: 1 2 3 1 2 gives 1:1 to 1:3, then 2:1 and 2:2. A first word that is no number, or an
// empty line, counts as verse 0 and so starts a chapter too; the word itself is dropped from the
// text. In layout #3 the first word is taken as the reference unchanged, even when it is "And" or
// empty.
TEST(ListFile, ReferenceLinesOfBothLayouts) {
  const struct Case {
    const char* name;
    std::string abbreviation;
    std::string source;
    std::string exp;
  } cases[] = {
      {"verses 1 2 3 1 2", "Ge", "1 a\r\n2 b\r\n3 c\r\n1 d\r\n2 e\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:2\r\nb\r\n$$$ Ge 1:3\r\nc\r\n$$$ Ge 2:1\r\nd\r\n"
       "$$$ Ge 2:2\r\ne\r\n"},
      {"verses 5 6 1", "Ge", "5 a\r\n6 b\r\n1 c\r\n",
       "$$$ Ge 1:5\r\na\r\n$$$ Ge 1:6\r\nb\r\n$$$ Ge 2:1\r\nc\r\n"},
      {"a first word that is no number", "Ge", "1 a\r\n2 b\r\nAnd God said\r\n3 c\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:2\r\nb\r\n$$$ Ge 2:0\r\nGod said\r\n$$$ Ge 2:3\r\nc\r\n"},
      {"a verse of its number alone", "Ge", "1 a\r\n2\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:2\r\n\r\n"},
      {"layout #1, last line empty", "Ge", "1 a\r\n2 b\r\n\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:2\r\nb\r\n$$$ Ge 2:0\r\n\r\n"},
      {"layout #1, last line of blanks", "Ge", "1 a\r\n   \r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 2:0\r\n\r\n"},
      {"a trailing blank in the abbreviation", "Ge ", "1 a\r\n", "$$$ Ge  1:1\r\na\r\n"},
      {"layout #3", "Ge", "1:1 In the beginning\r\nAnd God said\r\n2:5 x\r\n",
       "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ge And\r\nGod said\r\n$$$ Ge 2:5\r\nx\r\n"},
      {"layout #3, last line empty", "Ge", "1:1 a\r\n\r\n", "$$$ Ge 1:1\r\na\r\n$$$ Ge \r\n\r\n"},
  };
  for (const Case& c : cases) {
    const ListJob job = runList(std::string(kHeadings) + "GEN.TXT\r\n" + c.abbreviation + "\r\n",
                                {{"GEN.TXT", c.source}});
    EXPECT_EQ(job.exp, c.exp) << c.name;
  }
}

// Behind the headings the list is read strictly in twos. An empty name passes over its
// abbreviation too, so Zz is not taken for a name, while an empty or absent abbreviation still
// converts the source and leaves its place in the reference blank. Passed-over pairs take no
// number in the log, which shows names as the list spells them.
TEST(ListFile, PairsOfTheList) {
  const Files sources = {
      {"GEN.TXT", "1 a\r\n"}, {"EXO.TXT", "1 b\r\n"}, {"books/LEV.TXT", "1 c\r\n"}};
  const struct Case {
    const char* name;
    std::string list;
    std::string exp;
    std::string logLines;
  } cases[] = {
      {"empty lines before the headings", std::string("\r\n\r\n") + kHeadings + "GEN.TXT\r\nGe\r\n",
       "$$$ Ge 1:1\r\na\r\n", " 1: GEN.TXT\r\n"},
      {"a pair with an empty name is passed over",
       std::string(kHeadings) + "GEN.TXT\r\nGe\r\n\r\nZz\r\nEXO.TXT\r\nEx\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Ex 1:1\r\nb\r\n", " 1: GEN.TXT\r\n 2: EXO.TXT\r\n"},
      {"an empty abbreviation", std::string(kHeadings) + "GEN.TXT\r\n\r\nEXO.TXT\r\nEx\r\n",
       "$$$  1:1\r\na\r\n$$$ Ex 1:1\r\nb\r\n", " 1: GEN.TXT\r\n 2: EXO.TXT\r\n"},
      {"a name at the end without its abbreviation",
       std::string(kHeadings) + "GEN.TXT\r\nGe\r\nEXO.TXT", "$$$ Ge 1:1\r\na\r\n$$$  1:1\r\nb\r\n",
       " 1: GEN.TXT\r\n 2: EXO.TXT\r\n"},
      {"names found in any case, with either separator",
       std::string(kHeadings) + "gen.txt\r\nGe\r\nbooks\\lev.txt\r\nLe\r\nbooks/LEV.TXT\r\nLe\r\n",
       "$$$ Ge 1:1\r\na\r\n$$$ Le 1:1\r\nc\r\n$$$ Le 1:1\r\nc\r\n",
       " 1: gen.txt\r\n 2: books\\lev.txt\r\n 3: books/LEV.TXT\r\n"},
  };
  for (const Case& c : cases) {
    const ListJob job = runList(c.list, sources);
    EXPECT_EQ(job.exp, c.exp) << c.name;
    // Looks for one unbroken stretch from message 71 to message 59, so an extra or missing source
    // line between them fails the case.
    EXPECT_NE(job.log.find(message(71) + "\r\n" + c.logLines + message(59)), std::string::npos)
        << c.name << "\n"
        << job.log;
  }
}

// A listed source that cannot be opened is logged and skipped; so is one of the job's own files,
// which the job would read while writing it.
TEST(ListFile, SourcesThatCannotBeOpenedAreLoggedAndSkipped) {
  for (const char* name :
       {"MISSING.TXT", "bible.exp", ".\\BIBLE.LOG", "BIBLE.LOW", "books/../BIBLE.LOH"}) {
    // The file books/x makes the directory that the path books/../BIBLE.LOH passes through.
    const ListJob job =
        runList(std::string(kHeadings) + "GEN.TXT\r\nGe\r\n" + name + "\r\nXx\r\nEXO.TXT\r\nEx\r\n",
                {{"GEN.TXT", "1 a\r\n"}, {"EXO.TXT", "1 b\r\n"}, {"books/x", ""}});
    EXPECT_EQ(job.exp, "$$$ Ge 1:1\r\na\r\n$$$ Ex 1:1\r\nb\r\n") << name;
    // The skipped source takes no number: EXO.TXT is still 2, and the count at the end is 2.
    EXPECT_NE(job.log.find(" 1: GEN.TXT\r\n" + message(31) + name + message(72) +
                           "\r\n 2: EXO.TXT\r\n" + message(59) + "\r\n2" + message(56)),
              std::string::npos)
        << name << "\n"
        << job.log;
  }
}

// A list needs four non-empty lines, two headings and one pair, or it is refused with messages 86
// and 87. Message 44 refuses a first source that can't be opened, is the job's own file or is in
// neither layout #1 nor #3. An empty line right behind the headings is the first name, so it is
// refused, whereas a later empty name is passed over.
TEST(ListFile, ListsThatAreRefused) {
  const struct Case {
    const char* name;
    std::string list;
    Files files;
    std::vector<int> messages;
  } cases[] = {
      {"three non-empty lines",
       std::string(kHeadings) + "GEN.TXT\r\n",
       {{"GEN.TXT", "1 a\r\n"}},
       {86, 87}},
      {"empty lines do not count",
       "My Bible\r\n\r\n---\r\n\r\nGEN.TXT\r\n\r\n",
       {{"GEN.TXT", "1 a\r\n"}},
       {86, 87}},
      {"an empty list", "", {}, {86, 87}},
      {"a first source of layout #2",
       std::string(kHeadings) + "GEN.TXT\r\nGe\r\n",
       {{"GEN.TXT", "In the beginning\r\nAnd the earth\r\n"}},
       {44}},
      {"a header line in the first source",
       std::string(kHeadings) + "GEN.TXT\r\nGe\r\n",
       {{"GEN.TXT", "$$$ Ge\r\n1 In the beginning\r\n"}},
       {44}},
      {"an empty line after the headings",
       std::string(kHeadings) + "\r\nGEN.TXT\r\nGe\r\n",
       {{"GEN.TXT", "1 a\r\n"}},
       {44}},
      {"a first source that does not exist",
       std::string(kHeadings) + "GEN.TXT\r\nGe\r\n",
       {},
       {44}},
      {"a first source that is the job's own EXP file",
       std::string(kHeadings) + "BIBLE.EXP\r\nGe\r\nGEN.TXT\r\nGe\r\n",
       {{"BIBLE.EXP", "1 a\r\n"}, {"GEN.TXT", "1 a\r\n"}},
       {44}},
  };
  for (const Case& c : cases) {
    // One key is enough: a refused job shows its notice but never reaches the check question.
    const ListJob job = runList(c.list, c.files, "x");
    for (int number : c.messages)
      EXPECT_NE(job.status.find(test::trimRight(message(number))), std::string::npos)
          << c.name << ": message " << number << " in\n"
          << job.status;
    EXPECT_FALSE(job.expCreated || job.jobDone) << c.name;
    EXPECT_FALSE(job.logExists) << c.name;
    // Nothing may be created, but a BIBLE.EXP that the case itself supplied must still be there.
    EXPECT_EQ(job.expExists, c.files.count("BIBLE.EXP") == 1) << c.name;
    EXPECT_EQ(job.keysLeft, 0u) << c.name;
  }
}

// UTF-16 sources: the first, read before anything is written, stops the job with a notice; a
// later one is logged and skipped like a source that cannot be opened.
TEST(ListFile, SourcesSavedAsUtf16) {
  // The length is given because the text holds zero bytes, at which a plain literal would end: 2
  // bytes of mark and 5 characters of 2 bytes make 12. The literal is split because the hex escape
  // would otherwise take in the digit 1.
  const std::string utf16(
      "\xFF\xFE"
      "1\0 \0a\0\r\0\n\0",
      12);
  const std::string list = std::string(kHeadings) + "GEN.TXT\r\nGe\r\nEXO.TXT\r\nEx\r\n";
  const std::string said = " GEN.TXT" + std::string(texts::kIsUtf16Text);
  const ListJob first = runList(list, {{"GEN.TXT", utf16}, {"EXO.TXT", "1 b\r\n"}}, "x");
  EXPECT_EQ(first.status, " " + said + "\n " + test::trimRight(message(3)));  // column 1 is blank
  EXPECT_FALSE(first.expExists || first.logExists || first.expCreated);
  EXPECT_EQ(first.keysLeft, 0u);

  const ListJob later = runList(list, {{"GEN.TXT", "1 a\r\n"}, {"EXO.TXT", utf16}});
  EXPECT_EQ(later.exp, "$$$ Ge 1:1\r\na\r\n");
  EXPECT_NE(later.log.find(" 1: GEN.TXT\r\n EXO.TXT" + std::string(texts::kIsUtf16Text) + "\r\n" +
                           message(59) + "\r\n1" + message(56)),
            std::string::npos)
      << later.log;
  EXPECT_TRUE(later.expCreated && later.jobDone);
}

TEST(ListFile, AnExpFileThatCannotBeCreatedEndsTheJob) {
  // The directory named BIBLE.EXP makes the creation fail. It also makes expExists true, so that
  // flag is not looked at.
  const ListJob job = runList(std::string(kHeadings) + "GEN.TXT\r\nGe\r\n",
                              {{"GEN.TXT", "1 a\r\n"}}, "", "BIBLE.EXP");
  EXPECT_FALSE(job.expCreated || job.jobDone || job.logExists);
}

TEST(ListFile, OverlongLinesAreCutAndWarnedAbout) {
  // Longer than the longest line that a reader form holds, 25100 characters.
  const std::string longText(26000, 'x');
  const struct Case {
    std::string source;
    std::string reference;
  } cases[] = {{"1 a\r\n2 " + longText + "\r\n", "Ge 1:2"},
               {"1:1 a\r\n3:4 " + longText + "\r\n", "Ge 3:4"}};
  for (const Case& c : cases) {
    const ListJob job =
        runList(std::string(kHeadings) + "GEN.TXT\r\nGe\r\n", {{"GEN.TXT", c.source}});
    EXPECT_NE(job.log.find(message(33) + c.reference + message(34) + "\r\n" + message(35)),
              std::string::npos)
        << c.reference;
    // In the first case the source has 26009 bytes and an uncut conversion would give 26029, which
    // is exactly the bound, so the text must have been cut to pass.
    EXPECT_LT(job.exp.size(), c.source.size() + 20) << c.reference;
  }
}

}  // namespace
}  // namespace kelvoran

namespace kelvoran {
namespace {

// A listed source whose text ends at a Ctrl-Z with more behind it is named in the warning.
TEST(ListFile, ASourceThatEndsAtACtrlZWithMoreBehindItIsWarnedByName) {
  const ListJob job = runList(std::string(kHeadings) + "GEN.TXT\r\nGe\r\nEXO.TXT\r\nEx\r\n",
                              {{"GEN.TXT",
                                "1 In the beginning\r\n\x1a"
                                "2 And the earth\r\n"},
                               {"EXO.TXT", "1 Now these are the names\r\n\x1a"}});
  EXPECT_EQ(job.exp, "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ex 1:1\r\nNow these are the names\r\n");
  EXPECT_NE(job.log.find(" The source text GEN.TXT ends at a Ctrl-Z in line 2; the rest was not "
                         "converted.\r\n"),
            std::string::npos)
      << job.log;
  EXPECT_EQ(job.log.find("EXO.TXT ends"), std::string::npos) << "the usual end of a DOS file";
  EXPECT_EQ(job.keysLeft, 0u);
}

}  // namespace
}  // namespace kelvoran
