// The RTF job: the EXP file's first line, its index of entries and the converted text, the job
// log, the files a job leaves, and documents written by real word processors.
#include "convert/rtf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "core/entry_table.h"
#include "core/message_ids.h"
#include "rtf_document.h"
#include "screen_areas.h"
#include "view/exp_viewer.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

std::set<std::string> filesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& item : fs::directory_iterator(dir))
    names.insert(item.path().filename().string());
  return names;
}

TEST(Rtf, MarkersAreNumberedAndIndexedByTheLineBehindThem) {
  const struct Case {
    const char* body;
    const char* exp;
  } cases[] = {
      {R"($$$ Genesis\par In the beginning\par $$$ Exodus\par These are the names\par )",
       "$$$ 0\r\n$Index\r\n00001 In the beginning\r\n00002 These are the names\r\n"
       "$$$ 1 Genesis\r\nIn the beginning\r\n$$$ 2 Exodus\r\nThese are the names\r\n"},
      // two markers on one line make one index entry
      {R"($$$ A $$$ B\par Title\par $$$ C\par Next\par )",
       "$$$ 0\r\n$Index\r\n00001 Title\r\n00002 Next\r\n"
       "$$$ 1 A $$$ 2 B\r\nTitle\r\n$$$ 3 C\r\nNext\r\n"},
      // a marker on the last line has an empty title
      {R"(Text\par $$$ End)", "$$$ 0\r\n$Index\r\n00001 \r\nText\r\n$$$ 1 End"},
      {R"($$$$ x)", "$$$ 0\r\n$Index\r\n00001 \r\n$$$ 1$ x"},
      // no marker: no index
      {R"(Plain text\par )", "$$$ 0\r\nPlain text\r\n"},
      // an empty converted text still gets its line end
      {"", "$$$ 0\r\n\r\n"},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    EXPECT_EQ(test::convertDocument(program, std::string("{\\rtf1\\pard ") + c.body + "}"), c.exp)
        << c.body;
  }
}

TEST(Rtf, IndexNumbersHaveFiveDigits) {
  std::string body;
  for (int i = 0; i < 12; ++i) body += "$$$ x\\par t\\par ";
  test::TestProgram program;
  const std::string exp = test::convertDocument(program, "\\pard " + body);
  EXPECT_NE(exp.find("\r\n00012 t\r\n"), std::string::npos);
  EXPECT_NE(exp.find("\r\n$$$ 12 x\r\n"), std::string::npos);
}

TEST(Rtf, TheJobLeavesTheExpFileAndItsLogOnly) {
  test::TestProgram program;
  program.dir().write("exptemp.tmp", "a file of the user's");
  test::convertDocument(program, "{\\rtf1\\pard $$$ Ps\\par Text\\par }");
  const ProgramState& s = program.state();
  EXPECT_TRUE(s.job.expCreated);
  EXPECT_TRUE(s.job.jobDone);
  EXPECT_FALSE(s.job.logHasEntries);
  EXPECT_EQ(program.dir().read("exptemp.tmp"), "a file of the user's");
  EXPECT_EQ(filesIn(program.dir().path()), (std::set<std::string>{"DOC.RTF", "DOC.EXP", "DOC.LOG",
                                                                  "exptemp.tmp", "messages.txt"}));
  const std::string log = program.dir().read("DOC.LOG");
  const std::string layoutLine = std::string(s.msg(msg::kSourceLabel)) +
                                 std::string(s.msg(msg::kLayoutWord)) +
                                 std::string(s.msg(msg::kRtfInputKind)) + "\r\n";
  const std::string closing = std::string(s.msg(msg::kRtfFinished)) + "\r\n" +
                              std::string(s.msg(msg::kCheckNotRun)) + "\r\n";
  EXPECT_NE(log.find("\r\n" + layoutLine + closing + "\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(std::string(s.msg(msg::kEndOfJobLog))), std::string::npos);
}

TEST(Rtf, AnEarlierExpFileIsReplaced) {
  test::TestProgram program;
  program.dir().write("DOC.EXP", "old contents, longer than the new ones\r\n");
  EXPECT_EQ(test::convertDocument(program, "\\pard new"), "$$$ 0\r\nnew");
}

// The text ends in front of a Ctrl-Z; with more behind it, the warning log says so and the job
// ends with the notice of the job log. A DOS file's usual end says nothing.
TEST(Rtf, ATextThatEndsAtACtrlZWithMoreBehindIsWarned) {
  const std::string warning =
      " The source text ends at a Ctrl-Z in line 2; the rest was not converted.";
  const struct Case {
    const char* document;
    const char* keys;
    const char* exp;
    bool warned;
  } cases[] = {
      {"\\pard a\r\nb\x1a"
       "c",
       "x", "$$$ 0\r\nab", true},
      {"\\pard a\r\nb\x1a\x1a\r\n \x1a", "", "$$$ 0\r\nab", false},
  };
  for (const Case& c : cases) {
    test::TestProgram program(c.keys);
    EXPECT_EQ(test::convertDocument(program, c.document), c.exp) << c.document;
    const std::string log = program.dir().read("DOC.LOG");
    EXPECT_EQ(log.find(warning) != std::string::npos, c.warned) << log;
    EXPECT_EQ(program.state().job.logHasEntries, c.warned);
    EXPECT_EQ(program.keys().keysLeft(), 0u);
  }
}

TEST(Rtf, NoJobStartsWithoutTablesOrSource) {
  for (const bool tableError : {true, false}) {
    test::TestProgram program;
    program.loadMessages();
    ProgramState& s = program.state();
    s.job.tableError = tableError;
    if (tableError) program.dir().write("DOC.RTF", "\\pard x");
    s.fileName = "DOC.RTF";
    convertRtf(s);
    EXPECT_FALSE(s.job.expCreated) << tableError;
    EXPECT_FALSE(s.job.jobDone) << tableError;
    EXPECT_EQ(filesIn(program.dir().path()).size(), tableError ? 2u : 1u) << tableError;
  }
}

TEST(Rtf, AnExpFileThatCannotBeCreatedEndsTheJob) {
  test::TestProgram program;
  fs::create_directory(program.dir().path() / "DOC.EXP");
  test::convertDocument(program, "\\pard x");
  const ProgramState& s = program.state();
  EXPECT_FALSE(s.job.expCreated);
  EXPECT_FALSE(s.job.jobDone);
  EXPECT_FALSE(s.jobFiles.sourceFile.isOpen());
  EXPECT_FALSE(program.dir().exists("DOC.LOG"));
}

// Documents written by real word processors (tests/fixtures/rtf/make_fixtures.sh made them):
// every word of the document stands in the converted text, in order, and the markers are
// numbered 1, 2, ... with one index line per marker line.
class RealWriters : public ::testing::Test {
 protected:
  static std::string fixture(const std::string& name) {
    return test::readFile(fs::path(KELVORAN_SOURCE_DIR) / "tests/fixtures/rtf" / name);
  }

  static std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
  }

  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find("\r\n", at), text.size());
      result.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return result;
  }

  static bool isIndexLine(const std::string& line) {
    if (line.size() < 6 || line[5] != ' ') return false;
    for (int i = 0; i < 5; ++i)
      if (line[i] < '0' || line[i] > '9') return false;
    return true;
  }

  // The markup codes are a backslash and one character.
  static std::string withoutCodes(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\\')
        ++i;
      else
        plain += text[i];
    }
    return plain;
  }
};

TEST_F(RealWriters, EveryWordOfTheDocumentIsInTheExpFile) {
  const struct Case {
    const char* document;
    int markers;
    std::vector<std::string> coded;  // pieces of the converted text with their codes
  } cases[] = {
      {"psalms-pandoc", 2, {R"(\\not\\)", R"(\@ungodly\@)", R"(\%underlined\%)", "K?se"}},
      {"psalms-libreoffice",
       2,
       {R"(\\not\\)", R"(\@ungodly\@)", R"(\^Selah\^)", R"(\%underlined\%)", "K\xe4se"}},
      {"proverbs-pandoc", 4, {R"(\\wisdom\\)", R"(\@instruction\@)", R"(\%hide\%)", "caf?"}},
      {"proverbs-libreoffice",
       4,
       {R"(\!A small note)", R"(\$a larger word\$)", R"(\^words\^)", R"(\_commandments\_)",
        "caf\xe9",
        "Stra\xdf"
        "e\\! \x97 "}},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    const std::vector<std::string> exp =
        lines(test::convertDocument(program, fixture(c.document + std::string(".rtf"))));
    ASSERT_GE(exp.size(), 2u) << c.document;
    EXPECT_EQ(exp[0], "$$$ 0") << c.document;
    EXPECT_EQ(exp[1], "$Index") << c.document;
    size_t textStart = 2;
    while (textStart < exp.size() && isIndexLine(exp[textStart])) ++textStart;

    int markers = 0, markerLines = 0;
    std::string text;
    for (size_t i = textStart; i < exp.size(); ++i) {
      const std::string& line = exp[i];
      text += line + "\n";
      if (line.find("$$$ ") != std::string::npos) ++markerLines;
      for (size_t at = line.find("$$$ "); at != std::string::npos; at = line.find("$$$ ", at + 4)) {
        const std::string number = std::to_string(++markers);
        EXPECT_EQ(line.substr(at + 4, number.size()), number) << c.document << ": " << line;
      }
    }
    EXPECT_EQ(markers, c.markers) << c.document;
    EXPECT_EQ(textStart - 2, static_cast<size_t>(markerLines)) << c.document;

    const std::vector<std::string> expected = words(fixture(c.document + std::string(".words")));
    size_t found = 0;
    for (const std::string& word : words(withoutCodes(text)))
      if (found < expected.size() && word == expected[found]) ++found;
    EXPECT_EQ(found, expected.size())
        << c.document << ": missing or out of order from the word \"" << expected[found] << "\"";

    for (const std::string& piece : c.coded)
      EXPECT_NE(text.find(piece), std::string::npos) << c.document << ": " << piece;
  }
}

// The snapshots of the EXP viewer on DOC.EXP, one behind each key of keys, and a key for the
// closing notice. A last entry that is the file's last line is shown with the closing notice,
// which then takes the next key: the snapshots left over show the screen at the end.
std::vector<std::string> viewerShots(const std::string& exp, const std::string& keys) {
  std::string script;
  for (char key : keys) script += std::string(1, key) + "<Screen>";
  test::TestProgram program(script + "x");
  program.loadMessages();
  program.dir().write("DOC.EXP", exp);
  ProgramState& s = program.state();
  s.entries.slot(1) = Entry{"DOC.RTF", EntryTable::kArchive, true};
  s.entryCount = 1;
  s.cursor = 1;
  viewExp(s);
  program.keys().finish(program.screen());
  return program.keys().snapshots();
}

// Writers set font 0 at the start of every paragraph: a paragraph that begins with "$$$" still
// gives a line that begins with the entry marker, and the EXP viewer finds every entry, by v
// from one to the next and by b (an entry's "book" is its number).
TEST_F(RealWriters, EntriesBeginTheirLinesAndTheViewerFindsThem) {
  for (const std::string document :
       {"psalms-pandoc", "psalms-libreoffice", "proverbs-pandoc", "proverbs-libreoffice"}) {
    size_t paragraphs = 0;
    for (const std::string& line :
         lines(test::asReadersGetIt(fixture(document.substr(0, document.find('-')) + ".txt"))))
      if (line.starts_with("$$$")) ++paragraphs;
    ASSERT_GT(paragraphs, 1u) << document;

    test::TestProgram program;
    const std::string exp = test::convertDocument(program, fixture(document + ".rtf"));
    std::vector<std::string> entries;
    for (const std::string& line : lines(exp))
      if (line.starts_with("$$$ ") && line != "$$$ 0") entries.push_back(line);
    ASSERT_EQ(entries.size(), paragraphs) << document;

    const std::vector<std::string> byVerse = viewerShots(exp, std::string(paragraphs, 'v'));
    const std::vector<std::string> byBook = viewerShots(exp, std::string(paragraphs - 1, 'b'));
    ASSERT_EQ(byVerse.size(), paragraphs) << document;
    ASSERT_EQ(byBook.size(), paragraphs - 1) << document;
    // The portion that each key shows begins with the entry it went to.
    for (size_t k = 0; k < paragraphs; ++k) {
      for (const auto& [shots, shot] : {std::pair{&byVerse, k}, std::pair{&byBook, k - 1}}) {
        if (k == 0 && shots == &byBook) continue;
        const test::Rows rows = test::workAreaRows(shots->at(shot));
        EXPECT_NE(std::find(rows.begin(), rows.end(), entries[k].substr(0, 78)), rows.end())
            << document << (shots == &byVerse ? ", v " : ", b ") << shot + 1 << ": " << entries[k];
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran
