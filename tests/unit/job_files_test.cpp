// Job file names and the job log's layout with its merged warning and change logs.
#include "convert/job_files.h"

#include <gtest/gtest.h>

#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "platform/clock.h"
#include "platform/path_names.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// The stem is what stands before the last point, so "gen.kjv.txt" keeps "gen.kjv". The derived
// extension is in capitals just where the source's is wholly so: ".Txt" gives ".exp". A name
// without a point has an empty stem and yields "EXP" and "LOG" with no point, and an EXP source
// keeps its own name as EXP name.
TEST(JobFiles, NamesFollowTheStemAndTheCaseOfTheExtension) {
  struct Case {
    const char* name;
    const char* exp;
    const char* log;
  } cases[] = {
      {"GENESIS.TXT", "GENESIS.EXP", "GENESIS.LOG"},
      {"genesis.txt", "genesis.exp", "genesis.log"},
      {"Genesis.Txt", "Genesis.exp", "Genesis.log"},
      {"GENESIS.EXP", "GENESIS.EXP", "GENESIS.LOG"},
      {"gen.kjv.txt", "gen.kjv.exp", "gen.kjv.log"},
      {"NOPOINT", "EXP", "LOG"},
      {"a-rather-long-posix-name.txt", "a-rather-long-posix-name.exp",
       "a-rather-long-posix-name.log"},
  };
  // A fresh program and directory for each row: a derived file already on the disk decides the
  // spelling of the name, so files of one row could change the result of another.
  for (const Case& c : cases) {
    test::TestProgram program;
    program.dir().write(c.name, "x");
    ProgramState& s = program.state();
    s.fileName = c.name;
    prepareJobFiles(s);
    EXPECT_TRUE(s.job.filesReady) << c.name;
    EXPECT_EQ(s.expName, c.exp) << c.name;
    EXPECT_EQ(s.logName, c.log) << c.name;
    EXPECT_TRUE(s.jobFiles.sourceFile.isOpen()) << c.name;
  }
}

// An existing file that differs only in case lends its own spelling, so the EXP name is "gen.exp".
// No log exists yet, so its name still follows the capitals of GEN.TXT.
TEST(JobFiles, ADerivedFileInAnotherCaseIsFound) {
  test::TestProgram program;
  program.dir().write("GEN.TXT", "x");
  program.dir().write("gen.exp", "y");
  ProgramState& s = program.state();
  s.fileName = "GEN.TXT";
  prepareJobFiles(s);
  EXPECT_EQ(s.expName, "gen.exp");
  EXPECT_EQ(s.logName, "GEN.LOG");
}

// After a failed call the names still belong to the earlier job, here GEN.EXP. Code that uses them
// must look at filesReady first, which the second call sets back to false.
TEST(JobFiles, AFailedOpenLeavesTheEarlierNames) {
  test::TestProgram program;
  program.dir().write("GEN.TXT", "x");
  ProgramState& s = program.state();
  s.fileName = "GEN.TXT";
  prepareJobFiles(s);
  s.fileName = "MISSING.TXT";
  prepareJobFiles(s);
  EXPECT_FALSE(s.job.filesReady);
  EXPECT_EQ(s.expName, "GEN.EXP");
}

class JobLog : public ::testing::Test {
 protected:
  // The body runs between openJobLogs and closeJobLogs, while the three log files take lines. The
  // log is read after closing, since the warnings and changes are merged into it then.
  std::string runJob(DateTime at, const std::function<void(ProgramState&)>& body) {
    program.dir().write("GENESIS.TXT", "x");
    program.loadMessages();
    // a clock of its own for this job
    FixedClock clock(at);
    // The new state shares console and files with the fixture's program and differs in its clock.
    // The messages were loaded into the program's state, so they are handed over before
    // openJobLogs writes its labels.
    ProgramState s(program.state().console, program.state().files, clock);
    s.messages = program.state().messages;
    s.fileName = "GENESIS.TXT";
    prepareJobFiles(s);
    s.jobFiles.sourceFile.close();
    openJobLogs(s);
    body(s);
    closeJobLogs(s);
    EXPECT_FALSE(program.dir().exists("GENESIS.LOW"));
    EXPECT_FALSE(program.dir().exists("GENESIS.LOH"));
    return program.dir().read("GENESIS.LOG");
  }
  test::TestProgram program;
};

TEST_F(JobLog, HoldsHeaderJobLinesWarningsChangesAndClosingLine) {
  // Longer than the 255 characters of a short string, so the merge has to carry long entries over
  // uncut.
  const std::string longEntry(300, 'w');
  // The date is given as day, month, year, hour, minute: 5, 3, 2003, 10, 5 must print as
  // "5.3.2003, 10:05".
  const std::string log = runJob({5, 3, 2003, 10, 5}, [&](ProgramState& s) {
    s.jobFiles.logFile.writeLine("job line");
    s.jobFiles.lowFile.writeLine(longEntry);
    s.jobFiles.lohFile.writeLine("change");
  });
  const ProgramState& s = program.state();
  const std::string dashes(77, '-');
  const std::string want =
      std::string(s.msg(msg::kLogNameLabel)) + "GENESIS.LOG\r\n" +
      std::string(s.msg(msg::kSourceLabel)) + "GENESIS.TXT\r\n" +
      std::string(s.msg(msg::kExpNameLabel)) + "GENESIS.EXP\r\n" +
      std::string(s.msg(msg::kDirectoryLabel)) + withSeparator(program.dir().path().string()) +
      "\r\n" + std::string(s.msg(msg::kDateLabel)) + "5.3.2003, 10:05\r\n" + "job line\r\n\r\n" +
      dashes + "\r\n" + std::string(s.msg(msg::kWarningsTitle)) + "\r\n" + longEntry + "\r\n\r\n" +
      dashes + "\r\n" + std::string(s.msg(msg::kChangesTitle)) + "\r\nchange\r\n\r\n" + dashes +
      "\r\n" + std::string(s.msg(msg::kEndOfJobLog)) + "\r\n";
  EXPECT_EQ(log, want);
}

// An entry may name a file whose name holds a Ctrl-Z; the entries behind it are not lost.
TEST_F(JobLog, EntriesBehindACtrlZAreKept) {
  // The hex escape takes in as many hex digits as follow it; the point behind it ends it at 1a.
  const std::string log = runJob({5, 3, 2003, 10, 5}, [](ProgramState& s) {
    s.jobFiles.lowFile.writeLine("named A\x1a.TXT");
    s.jobFiles.lowFile.writeLine("warning behind");
    s.jobFiles.lohFile.writeLine("change");
  });
  EXPECT_NE(log.find("named A\x1a.TXT\r\nwarning behind\r\n"), std::string::npos);
  EXPECT_NE(log.find("change\r\n"), std::string::npos);
  EXPECT_NE(log.find(program.state().msg(msg::kEndOfJobLog)), std::string::npos);
}

// Hour 9 stands without a zero. That a minute below ten is filled up to two digits shows in the
// 10:05 of the full log test.
TEST_F(JobLog, TimeHasNoLeadingZeroButTwoMinuteDigits) {
  const std::string log = runJob({15, 11, 2026, 9, 30}, [](ProgramState&) {});
  EXPECT_NE(log.find("15.11.2026, 9:30\r\n"), std::string::npos);
}

// Both jobs share the fixture's directory, so the second one meets the GENESIS.LOG of the first.
TEST_F(JobLog, ASecondJobOnTheSameSourceReplacesTheLog) {
  runJob({5, 3, 2003, 9, 7}, [](ProgramState& s) { s.jobFiles.logFile.writeLine("first"); });
  const std::string log =
      runJob({5, 3, 2003, 9, 8}, [](ProgramState& s) { s.jobFiles.logFile.writeLine("second"); });
  EXPECT_EQ(log.find("first"), std::string::npos);
  EXPECT_NE(log.find("second"), std::string::npos);
}

// A FIFO would block the job's first read for ever: the job is told, before anything is
// opened or named, that its source is no regular file.
TEST(JobFiles, ASourceThatIsNoRegularFileIsRefused) {
  test::TestProgram program("<Screen>x");
  program.loadMessages();
  if (!test::makeFifo(program.dir().path() / "FIFO.TXT")) GTEST_SKIP() << "no FIFOs here";
  ProgramState& s = program.state();
  s.fileName = "FIFO.TXT";
  prepareJobFiles(s);
  EXPECT_FALSE(s.job.filesReady);
  // No open was tried, so the error code stays 0; sourceRefused alone tells this end from a failed
  // open.
  EXPECT_TRUE(s.job.sourceRefused);
  EXPECT_EQ(s.job.sourceOpenError, 0);
  EXPECT_EQ(program.keys().keysLeft(), 0u);
  const std::string notice = program.keys().snapshots().at(0);
  EXPECT_NE(notice.find(" FIFO.TXT" + std::string(texts::kNotRegularFile)), std::string::npos)
      << notice;
}

}  // namespace
}  // namespace kelvoran
