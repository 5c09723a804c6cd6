// The end-of-job report from the outcome flags a job leaves: which messages stand in the
// StatusArea, which keys it waits for, and when it says nothing at all.
#include "browser/job_report.h"

#include <gtest/gtest.h>

#include <string>

#include "browser_program.h"
#include "core/screen.h"
#include "platform/screen_buffer.h"

namespace kelvoran {
namespace {

// The cases fill these by position, so the order of the fields is part of the table: {false,
// false, true, true} means rangeQuit and filesReady. A new field belongs at the end, or the rows
// change their meaning.
struct Flags {
  bool jobDone = false;
  bool expCreated = false;
  bool rangeQuit = false;
  bool filesReady = false;
  bool txtChosen = false;
  bool isList = false;
  bool isNumbered = false;
  bool tableError = false;
};

// A finished job is told by expCreated: with it the log is offered, without it nothing is said.
// For an unfinished TXT job, message 44 is added when neither isList nor isNumbered is set. Each
// message 3 in the expected rows goes with one key, so "xy" belongs to the row that holds it
// twice.
TEST(JobReport, SpeaksOfTheOutcomeTheFlagsTell) {
  // Rows 3 and 4 as "msg:N" pieces and names; "" for an empty row.
  struct Case {
    const char* what;
    Flags flags;
    const char* keys;
    std::vector<int> row3;
    std::vector<int> row4;
  } cases[] = {
      {"an EXP file made: the offer of the log, declined", {true, true}, "xN", {39, 0, 40}, {91}},
      {"a finished job without an EXP file", {true, false, false, true}, "", {}, {}},
      {"the book menu left with Q", {false, false, true, true}, "x", {41, 3}, {}},
      {"no EXP file", {false, false, false, true}, "x", {42, 0, -1}, {43, 3}},
      {"a layout not recognised",
       {false, false, false, true, true},
       "xy",
       {42, 0, -1},
       {43, 3, 44, 3}},
      {"a source that did not open, TXT", {false, false, false, false, true}, "x", {44, 3}, {}},
      {"a source that did not open, EXP", {}, "", {}, {}},
      {"a list job whose layout was not recognised",
       {false, false, false, true, true, true},
       "x",
       {42, 0, -1},
       {43, 3}},
      {"a TXT job whose layout was found",
       {true, true, false, true, true, false, true},
       "n",
       {39, 0, 40},
       {91}},
  };
  for (const Case& c : cases) {
    // The shot is placed behind the keys, so the row with "xy" shows what both steps of the report
    // have written, not just the first.
    test::BrowserProgram program(std::string(c.keys) + "<Screen>");
    ProgramState& s = program.state();
    s.job.jobDone = c.flags.jobDone;
    s.job.expCreated = c.flags.expCreated;
    s.job.rangeQuit = c.flags.rangeQuit;
    s.job.filesReady = c.flags.filesReady;
    s.job.txtChosen = c.flags.txtChosen;
    s.job.isList = c.flags.isList;
    s.job.isNumbered = c.flags.isNumbered;
    s.expName = "GEN.EXP";
    reportJob(s);
    auto text = [&](const std::vector<int>& pieces) {
      std::string out;
      // 0 stands for the EXP name, a negative number for a full stop, any other for the message of
      // that number. {42, 0, -1} thus becomes message 42, "GEN.EXP" and ".".
      for (int n : pieces) out += n == 0 ? "GEN.EXP" : n < 0 ? "." : program.msg(n);
      return test::trimRight(out);
    };
    const ScreenBuffer& shot = program.shots().at(0);
    EXPECT_EQ(test::cellsText(shot, 3), text(c.row3)) << c.what;
    EXPECT_EQ(test::cellsText(shot, 4), text(c.row4)) << c.what;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.what;
  }
}

// tableError outweighs the other flags: jobDone with expCreated would otherwise bring the offer of
// the log. The notice already in the StatusArea has to stay, and no key is supplied for a wait.
TEST(JobReport, AJobStoppedByAFaultyTableGetsNoReportAtAll) {
  test::BrowserProgram program("<Screen>");
  ProgramState& s = program.state();
  clearStatusArea(s);
  writeText(s, "the table notice");
  s.job.tableError = true;
  s.job.jobDone = true;
  s.job.expCreated = true;
  reportJob(s);
  EXPECT_EQ(test::cellsText(program.shots().at(0), 3), "the table notice");
}

}  // namespace
}  // namespace kelvoran
