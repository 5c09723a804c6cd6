// Input no one should give the program, handed to the jobs as a user could: binary files and NUL
// bytes as TXT and RTF sources, RTF documents whose braces nest deeply or do not balance, lists
// that name themselves, directories or missing files, directories carrying a source's name, and
// names with blanks, non-ASCII bytes and invalid UTF-8. Every job ends with a clear outcome, the
// sources stay as they were and nothing but the job's own files is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "browser/directory_scan.h"
#include "browser/job_dispatch.h"
#include "check/check_offer.h"
#include "convert/job_files.h"
#include "convert/layout1.h"
#include "convert/layout3.h"
#include "convert/layout_detection.h"
#include "convert/list_file.h"
#include "convert/rtf.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "job_runs.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Tree = std::map<std::string, std::string>;

// Every file in the directory but the message table, by name.
Tree filesIn(const test::TempDir& dir) {
  Tree tree;
  for (const auto& item : fs::directory_iterator(dir.path())) {
    const std::string name = test::utf8Name(item.path().filename());
    if (name != "messages.txt") tree[name] = item.is_directory() ? "<directory>" : dir.read(name);
  }
  return tree;
}

std::string randomBytes(size_t size, std::string_view excluded) {
  std::mt19937 random(7);
  std::string bytes;
  while (bytes.size() < size) {
    const char c = static_cast<char>(random() & 0xff);
    if (excluded.find(c) == std::string_view::npos) bytes += c;
  }
  return bytes;
}

enum class Layout { None, Numbered, Counted, ChapterVerse };

const char* layoutName(Layout layout) {
  switch (layout) {
    case Layout::Numbered:
      return "#1";
    case Layout::Counted:
      return "#2";
    case Layout::ChapterVerse:
      return "#3";
    default:
      return "none";
  }
}

// A TXT job as the main screen dispatches it, up to the layout #2 converter, whose book range
// menu is a dialog of its own: detection, and the layout #1 or #3 conversion with the check
// declined.
Layout runTxtJob(test::TestProgram& program, const std::string& name) {
  ProgramState& s = program.state();
  s.fileName = name;
  s.job.isNumbered = s.job.isCounted = s.job.isChapterVerse = false;
  detectTxtLayout(s);
  if (s.job.isCounted) return Layout::Counted;
  if (s.job.isNumbered) convertLayout1(s);
  if (s.job.isChapterVerse) convertLayout3(s);
  offerCheckPass(s);
  if (s.job.isNumbered || s.job.isChapterVerse) {
    EXPECT_TRUE(s.job.expCreated && s.job.jobDone) << name;
  }
  s.jobFiles.sourceFile.close();
  return s.job.isNumbered ? Layout::Numbered
                          : (s.job.isChapterVerse ? Layout::ChapterVerse : Layout::None);
}

TEST(BadInput, BinaryTextsAsTxtEndWithALayoutOrNone) {
  const std::string binary = randomBytes(64 * 1024, "\r\x1a ");
  const std::string anyBytes = randomBytes(64 * 1024, "\x1a");
  const struct Case {
    const char* name;
    std::string text;
    Layout layout;
    std::string exp;  // the whole EXP file, or "": only its start is known
  } cases[] = {
      {"a binary file: one line, one word", binary, Layout::Counted, ""},
      {"NUL bytes only: refused as UTF-16", std::string(64 * 1024, '\0'), Layout::None, ""},
      {"a number in front of NUL bytes", "5 " + std::string(100, '\0'), Layout::None, ""},
      {"NUL bytes in the text pass through", "$$$ Ge\r\n1 a\0b\r\n2 \0\r\n"s, Layout::Numbered,
       "$$$ Ge 1:1\r\na\0b\r\n$$$ Ge 1:2\r\n\0\r\n"s},
      {"a NUL in the header line", "$$$ G\0e\r\n1:1 x\r\n"s, Layout::ChapterVerse,
       "$$$ G\0e 1:1\r\nx\r\n"s},
      {"binary bytes behind a verse number", "$$$ Ge\r\n1 " + anyBytes, Layout::Numbered, ""},
  };
  for (const Case& c : cases) {
    test::TestProgram program("nx");
    program.loadMessages();
    program.dir().write("BIN.TXT", c.text);
    EXPECT_EQ(layoutName(runTxtJob(program, "BIN.TXT")), layoutName(c.layout)) << c.name;
    const Tree tree = filesIn(program.dir());
    EXPECT_EQ(tree.at("BIN.TXT"), c.text) << c.name;
    const bool converted = c.layout == Layout::Numbered || c.layout == Layout::ChapterVerse;
    EXPECT_EQ(tree.size(), converted ? 3u : 1u) << c.name;
    if (!converted) continue;
    const std::string exp = tree.at("BIN.EXP");
    if (!c.exp.empty()) {
      EXPECT_EQ(exp, c.exp) << c.name;
    } else {
      EXPECT_EQ(exp.rfind("$$$ Ge 1:1\r\n", 0), 0u) << c.name;
      EXPECT_EQ(exp.find('\x1a'), std::string::npos) << c.name;
    }
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
  }
}

std::string convertRtfDocument(test::TestProgram& program, const std::string& document) {
  program.loadMessages();
  program.dir().write("DOC.RTF", document);
  ProgramState& s = program.state();
  s.fileName = "DOC.RTF";
  convertRtf(s);
  EXPECT_TRUE(s.job.expCreated && s.job.jobDone);
  const Tree tree = filesIn(program.dir());
  EXPECT_EQ(tree.size(), 3u) << "only DOC.RTF, DOC.EXP and DOC.LOG";
  EXPECT_EQ(tree.at("DOC.RTF"), document);
  return program.dir().read("DOC.EXP");
}

TEST(BadInput, BinaryFilesAndNulBytesAsRtf) {
  const std::string binary = randomBytes(256 * 1024, "");
  test::TestProgram program("x");  // the notice that the text ended at a Ctrl-Z
  const std::string exp = convertRtfDocument(program, binary);
  EXPECT_EQ(exp.rfind("$$$ 0\r\n", 0), 0u);
  EXPECT_EQ(exp.find('\x1a'), std::string::npos) << "a Ctrl-Z would cut the text short";

  test::TestProgram nul;
  EXPECT_EQ(convertRtfDocument(nul, "{\\rtf1\\pard a\0b\\par \0}"s), "$$$ 0\r\na\0b\r\n\0"s);
}

TEST(BadInput, DeeplyNestedAndUnbalancedRtfBraces) {
  constexpr size_t kDepth = 200000;
  const std::string open(kDepth, '{');
  const std::string close(kDepth, '}');
  const struct Case {
    const char* name;
    std::string document;
    std::string text;  // the converted text behind "$$$ 0" and its line end
  } cases[] = {
      {"deep groups around a bold word", "\\pard " + open + "{\\b x}" + close, "\\\\x\\\\"},
      {"groups that never close", "\\pard " + open + "{\\i y", "\\@y"},
      {"more closing braces than opening ones", "}}}}\\pard x" + close + "z{", "xz"},
      {"a skipped group that never closes", "\\pard a{\\*\\generator " + open + "b", "a"},
      {"a skipped group outside any group", "\\pard a\\*b}c", "ac"},
      {"skipped groups nested deeply", "\\pard a" + std::string(kDepth, '{') + "\\*" + close + "c",
       "ac"},
      {"a backslash at the very end", "\\pard a\\", "a"},
      {"a hex escape cut short", "\\pard a\\'e", "a"},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    const std::string exp = convertRtfDocument(program, c.document);
    const std::string text = exp.substr(std::min<size_t>(exp.size(), 7));
    EXPECT_EQ(exp.substr(0, 7), "$$$ 0\r\n") << c.name;
    EXPECT_EQ(text == "\r\n" ? "" : text, c.text) << c.name;
  }
}

// A list as the main screen dispatches it: the job files bound to the list's name.
std::string runListJob(test::TestProgram& program, const std::string& list) {
  program.loadMessages();
  program.dir().write("BIBLE.LIS", list);
  ProgramState& s = program.state();
  test::runListJobOn(s, "BIBLE.LIS");
  EXPECT_TRUE(s.job.expCreated && s.job.jobDone);
  return program.dir().read("BIBLE.LOG");
}

TEST(BadInput, AListNamingItselfADirectoryAndAMissingFile) {
  const std::string list =
      "My Bible\r\n---\r\nGEN.TXT\r\nGe\r\nBIBLE.LIS\r\nLi\r\nBOOKS\r\nBo\r\nGONE.TXT\r\nGo\r\n";
  test::TestProgram program("nx");
  fs::create_directory(program.dir().path() / "BOOKS");
  program.dir().write("GEN.TXT", "1 In the beginning\r\n");
  const std::string log = runListJob(program, list);
  const ProgramState& s = program.state();
  // The list is read as its own second source, a text like any other: every line is a verse.
  EXPECT_EQ(program.dir().read("BIBLE.EXP"),
            "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Li 1:0\r\nBible\r\n$$$ Li 1:0\r\n\r\n"
            "$$$ Li 1:0\r\n\r\n$$$ Li 1:0\r\n\r\n$$$ Li 1:0\r\n\r\n$$$ Li 1:0\r\n\r\n"
            "$$$ Li 1:0\r\n\r\n$$$ Li 1:0\r\n\r\n$$$ Li 1:0\r\n\r\n$$$ Li 1:0\r\n\r\n");
  EXPECT_NE(log.find(" 2: BIBLE.LIS\r\n"), std::string::npos) << log;
  for (const char* name : {"BOOKS", "GONE.TXT"})
    EXPECT_NE(log.find(std::string(s.msg(msg::kStatus)) + name +
                       std::string(s.msg(msg::kCannotBeOpenedSkipped))),
              std::string::npos)
        << name << "\n"
        << log;
  EXPECT_EQ(program.dir().read("BIBLE.LIS"), list);
  EXPECT_EQ(filesIn(program.dir()).size(), 5u) << "the list, GEN.TXT, BOOKS, the EXP and the LOG";
}

// A directory that carries a source's name is a file that cannot be opened: no job starts and
// nothing is written.
TEST(BadInput, ADirectoryWithASourcesNameStartsNoJob) {
  for (const char* name : {"GEN.TXT", "DOC.RTF", "BIBLE.LIS"}) {
    test::TestProgram program;
    program.loadMessages();
    fs::create_directory(program.dir().path() / name);
    ProgramState& s = program.state();
    s.fileName = name;
    s.listName = name;
    const std::string_view kind = std::string_view(name).substr(std::string_view(name).size() - 3);
    if (kind == "TXT") detectTxtLayout(s);
    if (kind == "RTF") convertRtf(s);
    if (kind == "LIS") convertList(s);
    offerCheckPass(s);
    EXPECT_FALSE(s.job.filesReady || s.job.expCreated || s.job.jobDone) << name;
    EXPECT_FALSE(s.job.isNumbered || s.job.isCounted || s.job.isChapterVerse) << name;
    EXPECT_EQ(filesIn(program.dir()), (Tree{{name, "<directory>"}})) << name;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << name;
  }
}

// The entry of that name chosen in the grid and dispatched to its job.
void dispatchEntry(ProgramState& s, const std::string& name) {
  scanDirectory(s);
  for (int i = 1; i <= s.entryCount; ++i)
    if (s.entries.entry(i).name == name) s.cursor = i;
  ASSERT_EQ(s.entries.entry(s.cursor).name, name);
  dispatchJob(s);
}

// A job's EXP file or log that is, through a link, the source itself: creating it would empty
// the source, so the job does not start. A listed source that is a link to the list's own EXP
// file would be read while it is written, without end; it is passed over.
TEST(BadInput, LinksFromAJobsOutputsToItsSource) {
  const std::string text = "$$$ Ge\r\n1 In the beginning\r\n";
  const std::string list = "My Bible\r\n---\r\nGEN.TXT\r\nGe\r\n";
  const struct Case {
    const char* name;
    const char* source;
    const std::string& text;
    const char* link;  // made to the source; "=" in front: a hard link
    const char* keys;
  } cases[] = {
      {"a TXT source's EXP file", "GEN.TXT", text, "GEN.EXP", ""},
      {"a TXT source's log", "GEN.TXT", text, "GEN.LOG", ""},
      {"a TXT source's log, a hard link", "GEN.TXT", text, "=GEN.LOG", ""},
      {"an RTF document's EXP file", "DOC.RTF", text, "DOC.EXP", ""},
      {"a list's EXP file", "BIBLE.LIS", list, "BIBLE.EXP", ""},
      {"the log of an EXP file under check", "PS.EXP", text, "PS.LOG", "J"},
  };
  for (const Case& c : cases) {
    test::TestProgram program(c.keys);
    program.loadMessages();
    const fs::path dir = program.dir().path();
    program.dir().write(c.source, c.text);
    // The list's source, which tells its layout.
    if (c.source == std::string("BIBLE.LIS")) program.dir().write("GEN.TXT", "1 a\r\n");
    if (c.link[0] == '=')
      fs::create_hard_link(dir / c.source, dir / (c.link + 1));
    else if (!test::makeSymlink(c.source, dir / c.link))
      continue;  // a system without symbolic links
    ProgramState& s = program.state();
    dispatchEntry(s, c.source);
    EXPECT_FALSE(s.job.expCreated || s.job.jobDone) << c.name;
    EXPECT_EQ(program.dir().read(c.source), c.text) << c.name;
    EXPECT_EQ(filesIn(program.dir()).size(), c.source == std::string("BIBLE.LIS") ? 3u : 2u)
        << c.name << ": only the files the test made";
    EXPECT_FALSE(s.jobFiles.sourceFile.isOpen() || s.listFile.isOpen()) << c.name;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
  }

  // The warning log is a working file under a hidden name: a file under the LOW name, even a
  // link to the source, is no output of the job and stays as it is.
  {
    test::TestProgram program("nx");
    program.loadMessages();
    program.dir().write("GEN.TXT", text);
    fs::create_hard_link(program.dir().path() / "GEN.TXT", program.dir().path() / "GEN.LOW");
    dispatchEntry(program.state(), "GEN.TXT");
    EXPECT_TRUE(program.state().job.jobDone);
    EXPECT_EQ(program.dir().read("GEN.LOW"), text);
    EXPECT_EQ(program.dir().read("GEN.EXP"), "$$$ Ge 1:1\r\nIn the beginning\r\n");
  }

  // The first source is long enough for the EXP file to be written while the second is read.
  std::string verses, exp;
  for (int verse = 1; verse <= 20000; ++verse) {
    verses += std::to_string(verse) + " text\r\n";
    exp += "$$$ Ge 1:" + std::to_string(verse) + "\r\ntext\r\n";
  }
  test::TestProgram program("nx");
  program.dir().write("GEN.TXT", verses);
  if (!test::makeSymlink("BIBLE.EXP", program.dir().path() / "LINK.TXT")) return;
  const std::string log = runListJob(program, "T\r\n-\r\nGEN.TXT\r\nGe\r\nLINK.TXT\r\nLi\r\n");
  const ProgramState& s = program.state();
  EXPECT_NE(log.find(std::string(s.msg(msg::kStatus)) + "LINK.TXT" +
                     std::string(s.msg(msg::kCannotBeOpenedSkipped))),
            std::string::npos)
      << log;
  EXPECT_TRUE(program.dir().read("BIBLE.EXP") == exp) << "GEN.TXT alone";
}

// Names as other systems write them: the job's files take the name's stem, whatever its bytes.
TEST(BadInput, NamesWithBlanksNonAsciiBytesAndInvalidUtf8) {
  const struct Case {
    std::string source;
    std::string exp, log;
  } cases[] = {
      {"MY BIBLE.TXT", "MY BIBLE.EXP", "MY BIBLE.LOG"},
      {" lead.txt", " lead.exp", " lead.log"},
      {"Gen\xc3\xa8se.txt", "Gen\xc3\xa8se.exp", "Gen\xc3\xa8se.log"},
      {"Gen\xe8se.txt", "Gen\xe8se.exp", "Gen\xe8se.log"},
      {"\xff\xfe\x80.TXT", "\xff\xfe\x80.EXP", "\xff\xfe\x80.LOG"},
      {"\x1b[2J.txt", "\x1b[2J.exp", "\x1b[2J.log"},
      {"\xff name.rtf", "\xff name.exp", "\xff name.log"},
  };
  for (const Case& c : cases) {
    if (!test::canNameFile(c.source)) continue;
    test::TestProgram program("nx");
    program.loadMessages();
    const bool rtf = c.source.ends_with(".rtf");
    const std::string text = rtf ? "\\pard $$$ Ge\\par x" : "$$$ Ge\r\n1 x\r\n";
    program.dir().write(c.source, text);
    if (rtf) {
      program.state().fileName = c.source;
      convertRtf(program.state());
    } else {
      EXPECT_EQ(layoutName(runTxtJob(program, c.source)), std::string("#1")) << c.source;
    }
    const Tree tree = filesIn(program.dir());
    EXPECT_EQ(tree.size(), 3u) << c.source;
    ASSERT_TRUE(tree.count(c.exp) && tree.count(c.log)) << c.source;
    EXPECT_EQ(tree.at(c.exp),
              rtf ? "$$$ 0\r\n$Index\r\n00001 x\r\n$$$ 1 Ge\r\nx" : "$$$ Ge 1:1\r\nx\r\n")
        << c.source;
    const std::string& log = tree.at(c.log);
    EXPECT_NE(log.find(std::string(program.state().msg(msg::kSourceLabel)) + c.source + "\r\n"),
              std::string::npos)
        << c.source << "\n"
        << log;
  }
}

}  // namespace
}  // namespace kelvoran
