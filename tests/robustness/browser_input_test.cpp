// What the browser meets in directories no one planned for: 20,000 files (the scan and the grid
// stay correct; their times are printed), directories and FIFOs that carry the names of sources,
// EXP files and logs, and names with blanks, non-ASCII bytes, invalid UTF-8 and control bytes,
// which the grid draws as glyphs and the jobs take as they stand.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../unit/browser_program.h"
#include "browser/browser_pass.h"
#include "browser/directory_scan.h"
#include "browser/file_grid.h"
#include "core/entry_table.h"
#include "platform/clock.h"
#include "platform/screen_buffer.h"
#include "system.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string number(int i) {
  std::string digits = std::to_string(i);
  return std::string(5 - digits.size(), '0') + digits;
}

// The cells of a grid row holding these names (as UTF-8), each right-aligned in 15 characters.
std::string gridRow(const std::vector<std::string>& names) {
  std::string row;
  for (const std::string& name : names) {
    size_t characters = 0;
    for (const char c : name) characters += (static_cast<uint8_t>(c) & 0xc0) != 0x80;
    row += std::string(15 - characters, ' ') + name;
  }
  return row;
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TEST(LargeDirectory, TwentyThousandFilesAreScannedSortedAndDrawn) {
  constexpr int kTexts = 6000;
  // 6,000 texts, every other one with its EXP file, 3,000 lists, 3,000 documents and 5,000
  // files the browser does not list: 20,000 files; and ten directories.
  const int listed = kTexts + kTexts / 2 + 3000 + 3000;
  const int rows = (listed + 11) / 5 + 1;  // of the grid, "..", the directories and the files
  std::string keys;
  for (int row = 1; row < rows; ++row) keys += "<Down>";
  test::BrowserProgram program("<Screen><Esc>" + keys + "<Screen><Esc>");
  const fs::path dir = program.dir().path();
  for (int i = 0; i < kTexts; ++i) {
    std::ofstream(dir / (std::string("T") + number(i) + ".TXT"));
    if (i % 2 == 0) std::ofstream(dir / (std::string("T") + number(i) + ".EXP"));
  }
  for (int i = 0; i < 3000; ++i) {
    std::ofstream(dir / (std::string("L") + number(i) + ".LIS"));
    std::ofstream(dir / (std::string("R") + number(i) + ".rtf"));
  }
  for (int i = 0; i < 5000; ++i) std::ofstream(dir / (std::string("X") + number(i) + ".DOC"));
  for (int i = 0; i < 10; ++i)
    fs::create_directory(dir / std::string("D").append(std::to_string(i)));

  ProgramState& s = program.state();
  const Clock::time_point scanStart = Clock::now();
  scanDirectory(s);
  const double scanTime = millisecondsSince(scanStart);

  ASSERT_EQ(s.entryCount, 1 + 10 + listed);
  EXPECT_EQ(s.entries.entry(1).name, "..");
  for (int i = 2; i <= 11; ++i) EXPECT_TRUE(s.entries.entry(i).attr & EntryTable::kDirectory);
  for (int i = 12; i <= s.entryCount; ++i) {
    const Entry& entry = s.entries.entry(i);
    ASSERT_TRUE(i == 12 || nameBefore(s.entries.entry(i - 1).name, entry.name)) << entry.name;
    const bool textWithExp = entry.name[0] == 'T' && (std::stoi(entry.name.substr(1, 5)) % 2 == 0);
    ASSERT_EQ(entry.hasExp, textWithExp) << entry.name;
  }

  const Clock::time_point gridStart = Clock::now();
  runFileGrid(s);
  const double gridTime = millisecondsSince(gridStart);
  const Clock::time_point scrollStart = Clock::now();
  runFileGrid(s);
  const double scrollTime = millisecondsSince(scrollStart);
  const auto& shots = program.shots();
  EXPECT_EQ(test::cellsText(shots[0], 8), gridRow({"..", "D0", "D1", "D2", "D3"}));
  EXPECT_EQ(test::cellsText(shots[0], 10),
            gridRow({"D9", "L00000.LIS", "L00001.LIS", "L00002.LIS", "L00003.LIS"}));
  // The last row of the grid shows the last entry alone: the highest text.
  EXPECT_EQ(test::cellsText(shots[1], 22), gridRow({"T05999.TXT"}));
  EXPECT_EQ(s.cursor, 0);
  std::cout << "[ timing ] 20,000 files: scanDirectory " << scanTime
            << " ms; the grid's first draw (to Esc) " << gridTime << " ms; " << rows - 1
            << " scrolls to its end " << scrollTime << " ms\n";
}

TEST(DirectoryInput, ADirectoryWithASourcesNameIsListedAsADirectoryAndEntered) {
  test::BrowserProgram program("<Right><Enter><Screen><Esc>N");
  const fs::path dir = program.dir().path();
  fs::create_directory(dir / "GEN.TXT");
  program.dir().write("GEN.TXT/INNER.TXT", "");
  ProgramState& s = program.state();
  runBrowserPass(s);
  const auto& shots = program.shots();
  EXPECT_EQ(test::cellsText(shots[0], 6), std::string(" ").append((dir / "GEN.TXT").string()));
  EXPECT_EQ(test::cellsText(shots[0], 8), gridRow({"..", "INNER.TXT"}));
  EXPECT_EQ(s.files.currentDirectory(), (dir / "GEN.TXT").string());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1) << "nothing beside GEN.TXT";
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

// Where a job or a viewer expects a file, a directory or a FIFO stands: nothing opens it as a
// file, nothing waits on it, and each is told as the missing file would be.
TEST(DirectoryInput, DirectoriesAndFifosWhereFilesAreExpected) {
  const struct Case {
    const char* name;
    const char* other;  // a directory, or with "|" in front a FIFO
    const char* keys;   // after the move onto GEN.TXT
    std::vector<int> messages;
  } cases[] = {
      {"V with a directory for the EXP file", "GEN.EXP", "V<Screen>x", {48}},
      {"V with a FIFO for the EXP file", "|GEN.EXP", "V<Screen>x", {48}},
      {"L with a directory for the log", "GEN.LOG", "L<Screen>x", {93}},
      {"L with a FIFO for the log", "|GEN.LOG", "L<Screen>x", {93}},
      {"a conversion onto a directory", "GEN.EXP", "<Enter><Screen>x", {42, 43}},
      {"a conversion onto a FIFO", "|GEN.EXP", "<Enter><Screen>x", {42, 43}},
  };
  for (const Case& c : cases) {
    // A directory is listed (in front of GEN.TXT, as directories are); a FIFO is not.
    const bool fifo = c.other[0] == '|';
    test::BrowserProgram program((fifo ? "<Right>" : "<Right><Right>") + std::string(c.keys));
    const fs::path dir = program.dir().path();
    program.dir().write("GEN.TXT", "$$$ Ge\r\n1 In the beginning\r\n");
    const std::string other = fifo ? c.other + 1 : c.other;
    if (fifo) {
      if (!test::makeFifo(dir / other)) continue;  // a system without FIFOs
    } else {
      fs::create_directory(dir / other);
    }
    ProgramState& s = program.state();
    runBrowserPass(s);
    const ScreenBuffer& shot = program.shots().at(0);
    const std::string status = test::cellsText(shot, 3) + "|" + test::cellsText(shot, 4);
    for (int n : c.messages)
      EXPECT_NE(status.find(test::trimRight(program.msg(n))), std::string::npos)
          << c.name << ": message " << n << " in " << status;
    ASSERT_EQ(s.entryCount, fifo ? 2 : 3) << c.name;
    EXPECT_FALSE(s.entries.entry(s.entryCount).hasExp) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2) << c.name << ": no file made";
    EXPECT_EQ(program.dir().read("GEN.TXT"), "$$$ Ge\r\n1 In the beginning\r\n") << c.name;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
  }
}

bool isControl(char32_t c) {
  return c < 0x20 || (c >= 0x7f && c < 0xa0);
}

// Each name alone beside "..": the grid draws it as glyphs (UTF-8 as its characters, any other
// byte as its code page glyph, control bytes included), and a job on it makes its EXP file.
TEST(NameInput, NamesWithBlanksNonAsciiBytesAndControlBytesAreDrawnAndConverted) {
  const struct Case {
    std::string name;
    std::string shown;
    std::string exp;
  } cases[] = {
      {"MY BIBLE.TXT", "MY BIBLE.TXT", "MY BIBLE.EXP"},
      {"\xc3\xa9t\xc3\xa9.txt", "\xc3\xa9t\xc3\xa9.txt", "\xc3\xa9t\xc3\xa9.exp"},
      {"Gen\xe8se.txt", "Gen\xce\xa6se.txt", "Gen\xe8se.exp"},
      {"\xff\xfe.TXT", "\xc2\xa0\xe2\x96\xa0.TXT", "\xff\xfe.EXP"},
      {"\x1b]2;X\a.txt", "\xe2\x86\x90]2;X\xe2\x80\xa2.txt", "\x1b]2;X\a.exp"},
      {"a\rb\nc.TXT",
       "a\xe2\x99\xaa"
       "b\xe2\x97\x99"
       "c.TXT",
       "a\rb\nc.EXP"},
  };
  for (const Case& c : cases) {
    if (!test::canNameFile(c.name)) continue;
    test::BrowserProgram program("<Screen><Right><Enter>Nk<Screen>N");
    program.dir().write(c.name, "$$$ Ge\r\n1 In the beginning\r\n");
    ProgramState& s = program.state();
    runBrowserPass(s);
    const auto& shots = program.shots();
    EXPECT_EQ(test::cellsText(shots[0], 8), gridRow({"..", c.shown})) << c.name;
    for (const ScreenBuffer& shot : shots)
      for (int row = 1; row <= 25; ++row)
        for (int col = 1; col <= 80; ++col)
          ASSERT_FALSE(isControl(shot.cell(col, row).ch)) << c.name << " at " << col << "," << row;
    EXPECT_EQ(program.dir().read(c.exp), "$$$ Ge 1:1\r\nIn the beginning\r\n") << c.name;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
  }
}

}  // namespace
}  // namespace kelvoran
