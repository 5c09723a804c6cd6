// A job that fails ends itself, not the program: its streams are closed and its temporary files
// removed, and the StatusArea says why in two rows. Jobs that cannot start say why as well: a
// source that cannot be opened, an EXP file that cannot be made.
#include "browser/job_guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "browser/directory_scan.h"
#include "browser/job_dispatch.h"
#include "browser/job_report.h"
#include "browser_program.h"
#include "convert/job_files.h"
#include "core/message_ids.h"
#include "core/program_texts.h"
#include "platform/io_error.h"
#include "platform/screen_buffer.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

TEST(JobGuard, AFailureEndsTheJobWithItsStreamsClosedAndItsTemporaryFilesGone) {
  test::BrowserProgram program("");
  ProgramState& s = program.state();
  program.dir().write("GEN.EXP", "earlier");
  program.dir().write("GEN.TXT", "source");
  const auto failure = runGuardedJob(s, [](ProgramState& st) {
    st.jobFiles.sourceFile.bind("GEN.TXT");
    st.jobFiles.sourceFile.openRead();
    st.jobFiles.expFile.createReplacing("GEN.EXP");
    st.jobFiles.expFile.write("half of it");
    st.jobFiles.lowFile.createFresh("", "GEN.LOG");
    throw FatalIoError{28, "GEN.EXP"};
  });
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->code, 28);
  EXPECT_TRUE(test::hiddenFiles(program.dir().path()).empty());
  EXPECT_FALSE(s.jobFiles.sourceFile.isOpen() || s.jobFiles.expFile.isOpen());
  EXPECT_EQ(program.dir().read("GEN.EXP"), "earlier");

  EXPECT_FALSE(runGuardedJob(s, [](ProgramState&) {}).has_value());
}

TEST(JobGuard, TheNoticeNamesTheUsersFileWithoutItsDirectoryInOneRow) {
  const std::string longName = std::string(90, 'n') + ".EXP";
  const struct Case {
    FatalIoError error;
    std::string row3;
  } cases[] = {
      {{5, "GEN.EXP"}, "Runtime error 5: " + systemErrorText(5) + " (GEN.EXP)"},
      {{28, "/texts/old/GEN.LOG"}, "Runtime error 28: " + systemErrorText(28) + " (GEN.LOG)"},
      {{5, longName}, ("Runtime error 5: " + systemErrorText(5) + " (" + longName).substr(0, 78)},
  };
  for (const Case& c : cases) {
    test::BrowserProgram program("<Screen>x");
    const std::string frameRow = test::cellsText(program.screen(), 5, 1, 80);
    showJobFailure(program.state(), c.error);
    const ScreenBuffer& shot = program.shots().at(0);
    EXPECT_EQ(test::cellsText(shot, 3), c.row3);
    EXPECT_EQ(test::cellsText(shot, 4),
              std::string(texts::kUnfinishedFilesStand) + program.msg(msg::kPressAnyKey));
    EXPECT_EQ(test::cellsText(shot, 5, 1, 80), frameRow) << "nothing beyond the StatusArea";
  }
}

// A job that failed after its new EXP file took its name says that it stands, and whether the
// backup was made; the reason stays in the first row.
TEST(JobGuard, AFailureAfterTheNewExpFileStoodSaysSo) {
  const struct Case {
    bool backupKept;
    std::string row4;
  } cases[] = {
      {true, " The new GEN.EXP stands (backup GEN.SAV); the log is as it was."},
      {false, " The new GEN.EXP stands; the log is as it was."},
  };
  for (const Case& c : cases) {
    test::BrowserProgram program("<Screen>x");
    ProgramState& s = program.state();
    s.fileName = "GEN.EXP";
    s.expName = "GEN.EXP";
    s.job.expReplaced = true;
    s.job.backupKept = c.backupKept;
    showJobFailure(s, FatalIoError{28, "GEN.LOG"});
    const ScreenBuffer& shot = program.shots().at(0);
    EXPECT_EQ(test::cellsText(shot, 3), "Runtime error 28: " + systemErrorText(28) + " (GEN.LOG)");
    EXPECT_EQ(test::cellsText(shot, 4), c.row4 + program.msg(msg::kPressAnyKey));
  }
}

// The job on a file of the directory as the grid dispatches it, then the report; afterScan runs
// between the scan and the job, behind the program's back.
void runJobOn(
    test::BrowserProgram& program, const std::string& name,
    const std::function<void()>& afterScan = [] {}) {
  ProgramState& s = program.state();
  scanDirectory(s);
  for (int i = 1; i <= s.entryCount; ++i)
    if (s.entries.entry(i).name == name) s.cursor = i;
  ASSERT_EQ(s.entries.entry(s.cursor).name, name);
  afterScan();
  if (dispatchJob(s)) reportJob(s);
}

TEST(JobGuard, ASourceThatCannotBeOpenedIsSaidWithTheSystemsReason) {
  const struct Case {
    const char* name;
    const char* keys;  // before the notice: the check question of an EXP file
  } cases[] = {{"GONE.TXT", ""}, {"GONE.LIS", ""}, {"GONE.RTF", ""}, {"GONE.EXP", "J"}};
  for (const Case& c : cases) {
    test::BrowserProgram program(std::string(c.keys) + "<Screen>x");
    program.dir().write(c.name, "$$$ Ge\r\n1 text\r\n");
    runJobOn(program, c.name, [&] { fs::remove(program.dir().path() / c.name); });
    const ScreenBuffer& shot = program.shots().at(0);
    EXPECT_EQ(test::cellsText(shot, 3), std::string(" Cannot open ") + c.name + ": " +
                                            systemErrorText(ENOENT) + "." +
                                            program.msg(msg::kPressAnyKey))
        << c.name;
    EXPECT_EQ(test::cellsText(shot, 4), "") << c.name;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
  }
}

// The notice that names the job log comes once the log stands on the disk, whole: a kill or a
// closed window while it waits leaves the new EXP file beside its own log.
TEST(JobGuard, TheEndNoticeNamesAJobLogThatStands) {
  const struct Case {
    const char* source;
    const char* text;
    const char* keys;
    size_t noticeKey;
  } cases[] = {
      {"GEN.EXP", "$$$ Ge 1:1\r\nAnd he said \" let there be light\r\n", "JxN", 2},
      {"GEN.RTF", "{\\rtf1 $$$ Ge\\par text}\x1a more text", "xN", 1},
  };
  for (const Case& c : cases) {
    test::BrowserProgram program(c.keys);
    program.dir().write(c.source, c.text);
    program.dir().write("GEN.LOG", "an earlier job log\r\n");
    std::string logAtNotice;
    program.keys().beforeKey(c.noticeKey, [&] {
      logAtNotice = program.dir().read("GEN.LOG");
      EXPECT_NE(program.screen().rowText(3).find("GEN.LOG"), std::string::npos) << c.source;
    });
    runJobOn(program, c.source);
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.source;
    EXPECT_NE(logAtNotice, "an earlier job log\r\n") << c.source;
    EXPECT_EQ(logAtNotice, program.dir().read("GEN.LOG")) << c.source;
  }
}

TEST(JobGuard, AnExpFileThatCannotBeMadeIsSaidWithTheSystemsReason) {
  const struct Case {
    const char* source;
    const char* keys;
    bool directory;  // the EXP name is a directory, else a write-protected file
  } cases[] = {
      {"GEN.TXT", "", true},
      {"GEN.TXT", "", false},
      {"GEN.RTF", "", false},
      {"GEN.EXP", "J", false},  // the check pass does not replace a protected file either
  };
  for (const Case& c : cases) {
    test::BrowserProgram program(std::string(c.keys) + "<Screen>x");
    program.dir().write(c.source, "$$$ Ge\r\n1 text\r\n");
    if (c.directory) {
      fs::create_directory(program.dir().path() / "GEN.EXP");
    } else {
      if (c.source != std::string("GEN.EXP")) program.dir().write("GEN.EXP", "protected");
      fs::permissions(program.dir().path() / "GEN.EXP", fs::perms(0444));
    }
    const std::string before = c.directory ? "" : program.dir().read("GEN.EXP");
    runJobOn(program, c.source);
    const ScreenBuffer& shot = program.shots().at(0);
    EXPECT_EQ(test::cellsText(shot, 3), program.msg(msg::kNoExpFileCreated) + "GEN.EXP.")
        << c.source;
    EXPECT_EQ(test::cellsText(shot, 4),
              " " +
                  systemErrorText(c.directory ? test::directoryRefusalError()
                                              : test::accessRefusalError()) +
                  "." + program.msg(msg::kJobEnded) + program.msg(msg::kPressAnyKey))
        << c.source;
    if (!c.directory) {
      EXPECT_EQ(program.dir().read("GEN.EXP"), before) << c.source;
    }
    EXPECT_FALSE(program.dir().exists("GEN.LOG")) << c.source;
    EXPECT_TRUE(test::hiddenFiles(program.dir().path()).empty()) << c.source;
  }
}

}  // namespace
}  // namespace kelvoran
