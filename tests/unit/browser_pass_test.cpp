// The browser pass as the user meets it: the PathLine, the quit question, moving through
// directories (a parent, a drive, one that has gone), and jobs dispatched from the grid with
// what their report shows.
#include "browser/browser_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browser_program.h"
#include "core/message_ids.h"
#include "system.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

TEST(BrowserPass, ThePathLineShowsPathsUpTo51CharactersWholeAndShortensLongerOnes) {
  for (size_t length : {51u, 52u}) {
    test::BrowserProgram program("<Screen><Esc>N");
    const std::string base = program.dir().path().string();
    // The name made below is length - base.size() - 1 characters long, the 1 being the separator.
    // In unsigned arithmetic a longer base would wrap to a huge number, so the test stops here if
    // the temporary directory leaves no room for a name.
    ASSERT_LT(base.size() + 1, length);
    const fs::path deep = program.dir().path() / std::string(length - base.size() - 1, 'd');
    fs::create_directory(deep);
    ASSERT_EQ(deep.string().size(), length);
    ProgramState& s = program.state();
    ASSERT_TRUE(s.files.changeDirectory(deep.string()));
    runBrowserPass(s);
    const std::string path = deep.string();
    // The first three characters stay and the next three give way to two dots: 52 characters
    // become 3 + 2 + 46 = 51, the longest that is shown.
    const std::string shown = length == 51 ? path : path.substr(0, 3) + ".." + path.substr(6);
    EXPECT_EQ(test::cellsText(program.shots()[0], 6), " " + shown) << length;
  }
}

TEST(BrowserPass, EscAsksWhetherToQuitAndOnlyYesQuits) {
  struct Case {
    const char* answer;
    bool quits;
  } cases[] = {{"N", false}, {"n", false}, {"J", true}, {"j", true}, {"Y", true}, {"y", true}};
  for (const Case& c : cases) {
    // x and q are no answers; they have to be read and passed over, or the answer behind them
    // would be left in the keys.
    test::BrowserProgram program(std::string("<Esc><Screen>xq") + c.answer);
    ProgramState& s = program.state();
    runBrowserPass(s);
    EXPECT_EQ(test::cellsText(program.shots()[0], 3),
              test::trimRight(program.msg(msg::kQuitQuestion)))
        << c.answer;
    EXPECT_EQ(s.quitRequested, c.quits) << c.answer;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.answer;
  }
}

// Keeps row 3 of every screen presented; answers Esc and N, the pass's quit question declined.
class PresentedRows : public ConsoleFrontEnd {
 public:
  // Keeps screens that are shown without waiting for a key, such as the busy notice, which a
  // picture taken at a key would miss.
  void present(const ScreenBuffer& screen) override { rows.push_back(screen.rowText(3)); }
  // The two keys alternate without end, Esc first, so the pass cannot run out of keys however
  // often it asks.
  uint8_t nextByte() override { return keys_[next_++ % 2]; }
  std::vector<std::string> rows;

 private:
  const uint8_t keys_[2] = {27, 'N'};
  size_t next_ = 0;
};

// A large directory takes a while to read: the busy notice is on the screen meanwhile.
TEST(BrowserPass, TheBusyNoticeIsShownWhileTheDirectoryIsRead) {
  test::TempDir dir;
  fs::copy_file(test::shareDir() / "messages.txt", dir.path() / "messages.txt");
  // The state is put together by hand because the front end must be PresentedRows; messages.txt is
  // copied for the notice texts.
  PresentedRows front;
  Console console(front);
  FileSystem files;
  FixedClock clock(test::kTestTime);
  ProgramState s(console, files, clock);
  loadMessageTable(s);
  runBrowserPass(s);
  // The order of the screens matters: the first has the busy notice, and the second, once the
  // directory is read, already has the help line in the same row.
  ASSERT_GE(front.rows.size(), 2u);
  EXPECT_NE(front.rows[0].find(std::string(s.msg(msg::kWorking))), std::string::npos)
      << front.rows[0];
  EXPECT_NE(front.rows[1].find(std::string(s.msg(msg::kBrowserHelp1))), std::string::npos)
      << front.rows[1];
}

TEST(BrowserPass, TheNextPassRescansTheDirectory) {
  test::BrowserProgram program("<Esc>N<Screen><Esc>N");
  ProgramState& s = program.state();
  program.dir().write("A.TXT", "");
  runBrowserPass(s);
  // Written between the two passes: B.TXT can be on the picture, taken in the second pass, only if
  // the directory is read again.
  program.dir().write("B.TXT", "");
  runBrowserPass(s);
  EXPECT_EQ(test::cellsText(program.shots()[0], 8),
            "             ..          A.TXT          B.TXT");
  EXPECT_EQ(test::cellsText(program.shots()[0], 3),
            test::trimRight(program.msg(msg::kBrowserHelp1)));
  EXPECT_EQ(test::cellsText(program.shots()[0], 4),
            test::trimRight(program.msg(msg::kBrowserHelp2)));
}

TEST(BrowserPass, EnterOnTheParentEntryGoesUpAndShowsTheParentAtOnce) {
  // A single pass covers both moves. The cursor starts on the parent entry, so Enter alone goes
  // up; in the parent, one Right and Enter go down again.
  test::BrowserProgram program("<Enter><Screen><Right><Enter><Screen><Esc>N");
  ProgramState& s = program.state();
  const fs::path parent = program.dir().path();
  fs::create_directory(parent / "sub");
  program.dir().write("sub/INNER.TXT", "");
  ASSERT_TRUE(s.files.changeDirectory("sub"));
  runBrowserPass(s);
  const auto& shots = program.shots();
  EXPECT_EQ(test::cellsText(shots[0], 6), std::string(" ") + parent.string());
  EXPECT_NE(test::cellsText(shots[0], 8).find("sub"), std::string::npos);
  // Down again: the subdirectory is entry 2, after "..".
  EXPECT_EQ(test::cellsText(shots[1], 6), std::string(" ") + (parent / "sub").string());
  EXPECT_NE(test::cellsText(shots[1], 8).find("INNER.TXT"), std::string::npos);
  EXPECT_EQ(s.files.currentDirectory(), (parent / "sub").string());
  EXPECT_FALSE(s.quitRequested);
}

TEST(BrowserPass, ADirectoryThatCannotBeEnteredIsToldAndThePassStartsAgainWhereTheUserWas) {
  // beforeKey counts bytes, and Right sends two, so the Enter is the third. The directory is thus
  // still listed when it is chosen but gone when it is to be entered; k then answers the notice.
  test::BrowserProgram program("<Right><Enter><Screen>k<Screen><Esc>N");
  ProgramState& s = program.state();
  const fs::path gone = program.dir().path() / "gone";
  fs::create_directory(gone);
  // Removed while the grid waits for the Enter that chooses it.
  program.keys().beforeKey(3, [&] { fs::remove(gone); });
  runBrowserPass(s);
  const auto& shots = program.shots();
  EXPECT_EQ(test::cellsText(shots[0], 3),
            program.msg(msg::kCannotChangeTo) + "gone" + program.msg(msg::kNotAvailable));
  EXPECT_EQ(test::cellsText(shots[1], 6), std::string(" ") + program.dir().path().string());
  // The grid was read anew after the failure: gone is no longer in it.
  EXPECT_EQ(test::cellsText(shots[1], 8), "             ..");
  EXPECT_EQ(s.files.currentDirectory(), program.dir().path().string());
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

// Another program removes the current directory and its parent while the grid waits: the next
// pass says so and runs in the nearest parent that still exists.
TEST(BrowserPass, ARemovedCurrentDirectoryIsToldAndThePassGoesToItsNearestExistingParent) {
  if (!test::currentDirectoryCanBeRemoved()) GTEST_SKIP() << "the system keeps it while in use";
  test::BrowserProgram program("<Esc>n<Screen>k<Screen><Esc>N");
  ProgramState& s = program.state();
  const fs::path top = program.dir().path();
  fs::create_directories(top / "a" / "b");
  ASSERT_TRUE(s.files.changeDirectory((top / "a" / "b").string()));
  // Byte 2 is the n that declines the quit question, so the first pass ends without a word of the
  // loss and the second finds it. Both b and a are gone, which leaves top as the nearest parent.
  program.keys().beforeKey(2, [&] { fs::remove_all(top / "a"); });
  runBrowserPass(s);
  runBrowserPass(s);
  const auto& shots = program.shots();
  const std::string notice = program.msg(msg::kCannotChangeTo) + (top / "a" / "b").string() +
                             program.msg(msg::kNotAvailable);
  // A notice wraps after 78 characters: one of 90 has its last 12 in row 4, and one that fits
  // leaves row 4 empty. The length depends on the temporary path, so both are allowed for.
  EXPECT_EQ(test::cellsText(shots[0], 3), test::trimRight(notice.substr(0, 78)));
  EXPECT_EQ(test::cellsText(shots[0], 4), notice.size() > 78 ? notice.substr(78) : "");
  EXPECT_EQ(test::cellsText(shots[1], 6), " " + top.string());
  EXPECT_EQ(s.files.currentDirectory(), top.string());
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

TEST(BrowserPass, TheDriveMarkLeadsIntoAPassOnTheRootDirectory) {
  test::BrowserProgram program("D/<Screen><Esc>N");
  ProgramState& s = program.state();
  runBrowserPass(s);
  // Taken from the system because the root differs: a slash on POSIX systems, a drive with a
  // backslash on Windows.
  const std::string root = std::filesystem::current_path().root_path().string();
  EXPECT_EQ(test::cellsText(program.shots()[0], 6), " " + root);
  EXPECT_EQ(s.files.currentDirectory(), root);
}

TEST(BrowserPass, AnExpFileIsCheckedOnlyAfterYesAndNoLeavesEverythingAsItWas) {
  test::BrowserProgram program("<Right><Enter><Screen>xN<Screen>");
  ProgramState& s = program.state();
  const std::string text = "$$$ Ps 1:1\r\nBlessed is the man\r\n";
  program.dir().write("psalm.exp", text);
  s.job.jobDone = true;
  s.job.expCreated = true;
  runBrowserPass(s);
  const auto& shots = program.shots();
  EXPECT_EQ(test::cellsText(shots[0], 3), test::trimRight(program.msg(msg::kCheckQuestion)));
  // The report has nothing to say about a check that did not run.
  EXPECT_EQ(test::cellsText(shots[1], 3), "");
  EXPECT_EQ(test::cellsText(shots[1], 4), "");
  EXPECT_EQ(program.dir().read("psalm.exp"), text);
  size_t files = 0;
  for (const auto& item : fs::directory_iterator(program.dir().path())) {
    (void)item;
    ++files;
  }
  EXPECT_EQ(files, 1u) << "psalm.exp and nothing else";
  EXPECT_FALSE(s.job.jobDone);
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

TEST(BrowserPass, AnUnrecognisedTextAfterEarlierJobsReportsOnlyThatNoExpFileWasMade) {
  test::BrowserProgram program("<Right><Enter><Screen>a<Screen>b");
  ProgramState& s = program.state();
  program.dir().write("notes.Txt", "$$$ Ge\r\nIn the beginning\r\n");
  // What earlier jobs left: a finished job, a book menu left with Q, a faulty user table.
  s.job.jobDone = true;
  s.job.expCreated = true;
  s.job.rangeQuit = true;
  s.job.tableError = true;
  s.job.isList = true;
  runBrowserPass(s);
  const auto& shots = program.shots();
  EXPECT_EQ(test::cellsText(shots[0], 3), program.msg(msg::kNoExpFileCreated) + "notes.exp.");
  EXPECT_EQ(test::cellsText(shots[0], 4),
            test::trimRight(program.msg(msg::kJobEnded) + program.msg(msg::kPressAnyKey)));
  EXPECT_EQ(
      test::cellsText(shots[1], 4),
      test::trimRight(program.msg(msg::kJobEnded) + program.msg(msg::kPressAnyKey) +
                      program.msg(msg::kLayoutNotRecognised) + program.msg(msg::kPressAnyKey)));
  EXPECT_TRUE(s.job.txtChosen);
  EXPECT_FALSE(s.job.isList);
  EXPECT_FALSE(program.dir().exists("notes.exp"));
  EXPECT_FALSE(program.dir().exists("notes.log"));
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

fs::path demoFile(const char* name) {
  return fs::path(KELVORAN_SOURCE_DIR) / "demo" / name;
}

TEST(BrowserPass, EachKindOfFileGoesToItsJobByItsLastThreeCharactersInAnyCase) {
  struct Case {
    std::vector<const char*> files;  // from demo/; the first is the one chosen (entry 2)
    const char* keys;                // after the Enter on it, up to the report's offer of the log
    const char* made;                // a file only that job makes
    bool isList;
    bool txtChosen;
  } cases[] = {
      {{"GENESIS.TXT"}, "Nk", "GENESIS.EXP", false, true},
      {{"john.txt"}, "Nk", "john.exp", false, true},
      {{"RUTH.LIS", "ruth1.txt", "ruth2.txt"}, "Nk", "RUTH.EXP", true, false},
      {{"notes.rtf"}, "", "notes.exp", false, false},
      {{"psalm.exp"}, "J", "psalm.sav", false, false},
  };
  for (const Case& c : cases) {
    test::BrowserProgram program(std::string("<Right><Enter>") + c.keys + "<Screen>N");
    for (const char* name : c.files) fs::copy_file(demoFile(name), program.dir().path() / name);
    ProgramState& s = program.state();
    runBrowserPass(s);
    const std::string what = c.files[0];
    EXPECT_TRUE(program.dir().exists(c.made)) << what;
    EXPECT_EQ(test::cellsText(program.shots().at(0), 4),
              test::trimRight(program.msg(msg::kShowLogQuestion)))
        << what;
    EXPECT_EQ(s.job.isList, c.isList) << what;
    EXPECT_EQ(s.job.txtChosen, c.txtChosen) << what;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << what;
  }
}

TEST(BrowserPass, TheOfferedLogIsTheChosenEntrysAndATextJobAfterAListJobClearsIsList) {
  test::BrowserProgram program("<Right><Enter>NkJ<Screen>xy<Right><Right><Right><Enter>ab");
  for (const char* name : {"RUTH.LIS", "ruth1.txt", "ruth2.txt"})
    fs::copy_file(demoFile(name), program.dir().path() / name);
  ProgramState& s = program.state();
  runBrowserPass(s);
  EXPECT_EQ(test::cellsText(program.shots().at(0), 3),
            program.msg(msg::kViewingJobLog) + "RUTH.LOG");
  EXPECT_TRUE(s.job.isList);
  // Now behind RUTH.EXP and RUTH.LIS, ruth1.txt on its own: verse lines without a header line,
  // a layout not recognised.
  runBrowserPass(s);
  EXPECT_FALSE(s.job.isList);
  EXPECT_TRUE(s.job.txtChosen);
  EXPECT_FALSE(program.dir().exists("ruth1.exp"));
  EXPECT_EQ(program.keys().keysLeft(), 0u);
}

// A text saved as UTF-16 ("Unicode" in Windows editors), with a mark or without one, is neither
// converted nor checked nor shown: one notice names it, nothing is written, and no report follows.
TEST(BrowserPass, ATextSavedAsUtf16IsToldAndNothingIsWritten) {
  const std::string littleEndian("\xFF\xFE$\0$\0$\0", 8);
  const std::string bigEndian("\xFE\xFF\0$\0$\0$", 8);
  // As some editors save it, and as iconv -t UTF-16LE writes it: no mark.
  const std::string littleNoMark("$\0$\0$\0 \0G\0e\0\r\0\n\0", 16);
  const std::string bigNoMark("\0$\0$\0$\0 \0G\0e\0\r\0\n", 16);
  const struct Case {
    std::vector<std::pair<const char*, std::string>> files;  // the first is entry 2
    const char* keys;                                        // up to the notice
    const char* named;
  } cases[] = {
      {{{"GEN.TXT", littleEndian}}, "<Right><Enter>", "GEN.TXT"},
      {{{"psalm.exp", bigEndian}}, "<Right><Enter>J", "psalm.exp"},
      {{{"DOC.RTF", littleEndian}}, "<Right><Enter>", "DOC.RTF"},
      {{{"BIBLE.LIS", bigEndian}}, "<Right><Enter>", "BIBLE.LIS"},
      {{{"BIBLE.LIS", "B\r\n-\r\nGEN.TXT\r\nGe\r\n"}, {"GEN.TXT", littleEndian}},
       "<Right><Enter>",
       "GEN.TXT"},
      {{{"GEN.EXP", littleEndian}, {"GEN.TXT", "$$$ Ge\r\n1 a\r\n"}}, "<Right><Right>V", "GEN.EXP"},
      {{{"GEN.TXT", littleNoMark}}, "<Right><Enter>", "GEN.TXT"},
      {{{"psalm.exp", bigNoMark}}, "<Right><Enter>J", "psalm.exp"},
      {{{"DOC.RTF", littleNoMark}}, "<Right><Enter>", "DOC.RTF"},
      {{{"BIBLE.LIS", bigNoMark}}, "<Right><Enter>", "BIBLE.LIS"},
      {{{"BIBLE.LIS", "B\r\n-\r\nGEN.TXT\r\nGe\r\n"}, {"GEN.TXT", bigNoMark}},
       "<Right><Enter>",
       "GEN.TXT"},
      {{{"GEN.EXP", littleNoMark}, {"GEN.TXT", "$$$ Ge\r\n1 a\r\n"}}, "<Right><Right>V", "GEN.EXP"},
  };
  for (const Case& c : cases) {
    test::BrowserProgram program(std::string(c.keys) + "<Screen>x<Screen>");
    for (const auto& [name, bytes] : c.files) program.dir().write(name, bytes);
    ProgramState& s = program.state();
    s.job.jobDone = true;  // an earlier job's report must not speak either
    s.job.expCreated = true;
    runBrowserPass(s);
    const auto& shots = program.shots();
    const std::string what = c.named;
    EXPECT_EQ(test::cellsText(shots.at(0), 3),
              std::string(" ") + c.named + " is UTF-16 text; save it as UTF-8.")
        << what;
    EXPECT_EQ(test::cellsText(shots.at(0), 4), test::trimRight(program.msg(3))) << what;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << what;
    size_t files = 0;
    for (const auto& item : fs::directory_iterator(program.dir().path())) {
      EXPECT_EQ(program.dir().read(test::utf8Name(item.path().filename())),
                std::find_if(c.files.begin(), c.files.end(),
                             [&](const auto& file) { return item.path().filename() == file.first; })
                    ->second)
          << what << ": " << item.path().filename();
      ++files;
    }
    EXPECT_EQ(files, c.files.size()) << what;
  }
}

TEST(BrowserPass, TheViewersEndThePassWithoutAReport) {
  struct Case {
    const char* key;
    const char* keysInViewer;
    const char* shown;  // in the StatusArea while the viewer waits for its first key
  } cases[] = {{"V", "<Esc>x", "v: next verse"},
               {"v", "<Esc>x", "v: next verse"},
               {"L", "x", "GEN.LOG"},
               {"l", "x", "GEN.LOG"}};
  for (const Case& c : cases) {
    test::BrowserProgram program(std::string("<Right><Right>") + c.key + "<Screen>" +
                                 c.keysInViewer);
    program.dir().write("GEN.TXT", "$$$ Ge\r\n1 In the beginning\r\n");
    program.dir().write("GEN.EXP", "$$$ Ge 1:1\r\nIn the beginning\r\n");
    program.dir().write("GEN.LOG", " an earlier job log\r\n");
    ProgramState& s = program.state();
    // A report would offer the log of this earlier job and wait for the answer.
    s.job.jobDone = true;
    s.job.expCreated = true;
    runBrowserPass(s);
    const std::string what = c.key;
    EXPECT_NE(test::cellsText(program.shots().at(0), 3).find(c.shown), std::string::npos) << what;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << what;
    EXPECT_FALSE(s.quitRequested) << what;
  }
}

}  // namespace
}  // namespace kelvoran
