// The closing sequence of a conversion: the check question, the refusal in the three logs, the
// closing line of the warnings, the end notice (in the layout #2 variant only after warnings)
// and the summary line.
#include "convert/finish_conversion.h"

#include <gtest/gtest.h>

#include "check/check_offer.h"
#include "convert/job_files.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "job_runs.h"
#include "test_support.h"

namespace kelvoran {
namespace {

size_t countOf(const std::string& text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(FinishConversion, ClosingLineAndEndNoticeInEachVariant) {
  struct Case {
    const char* name;
    bool closingLine;
    bool warned;
    const char* keys;  // a key beyond the answer is the end notice's
  } cases[] = {
      {"closing line, nothing warned", true, false, "nx"},
      {"closing line after warnings", true, true, "Nx"},
      {"layout #2 variant, nothing warned: no end notice", false, false, "n"},
      {"layout #2 variant after warnings", false, true, "nx"},
  };
  for (const Case& c : cases) {
    // The screen stands in the shot as the first key, the answer, is read.
    test::TestProgram program(std::string("<Screen>") + c.keys);
    program.loadMessages();
    program.dir().write("GEN.TXT", "x");
    ProgramState& s = program.state();
    test::prepareJobOn(s, "GEN.TXT");
    openJobLogs(s);
    s.jobFiles.expFile.createReplacing(s.expName.str());
    s.jobFiles.expFile.writeLine("$$$ Ge 1:1");
    s.jobFiles.expFile.closeSynced();
    s.job.logHasEntries = c.warned;
    if (c.warned) s.jobFiles.lowFile.writeLine("a warning");
    // The end notice, when it comes, waits for the second key: the job log it names stands.
    std::string logAtNotice;
    program.keys().beforeKey(2, [&] { logAtNotice = program.dir().read("GEN.LOG"); });
    endConversion(s, 3, c.closingLine);
    EXPECT_FALSE(s.job.jobDone) << c.name;
    offerCheckPass(s);
    EXPECT_TRUE(s.job.jobDone) << c.name;
    EXPECT_FALSE(s.job.conversionEnded) << c.name;
    EXPECT_EQ(program.keys().keysLeft(), 0u) << c.name;
    const std::string question = test::trimRight(std::string(s.msg(msg::kCheckQuestion)));
    EXPECT_NE(program.keys().snapshots().at(0).find(question), std::string::npos) << c.name;
    const std::string log = program.dir().read("GEN.LOG");
    EXPECT_EQ(countOf(log, std::string(s.msg(msg::kCheckNotRun)) + "\r\n"), 3u) << c.name;
    EXPECT_EQ(countOf(log, s.msg(msg::kEndOfConversionWarnings)), c.closingLine ? 1u : 0u)
        << c.name;
    EXPECT_NE(log.find("\r\n3" + std::string(s.msg(msg::kBooksConverted)) + "\r\n"),
              std::string::npos)
        << c.name;
    EXPECT_EQ(s.job.logHasEntries, c.closingLine || c.warned) << c.name;
    EXPECT_FALSE(program.dir().exists("GEN.LOW") || program.dir().exists("GEN.LOH")) << c.name;
    EXPECT_EQ(program.dir().read("GEN.EXP"), "$$$ Ge 1:1\r\n") << c.name;
    if (c.keys[1] != '\0') {
      EXPECT_EQ(logAtNotice, log) << c.name;
    }
  }
}

}  // namespace
}  // namespace kelvoran
