// The program's composed texts: the runtime error report and row, the notices of a job that
// cannot start or read its whole text, and the fatal report's line for standard error, which no
// name may turn into terminal control.
#include "core/program_texts.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/io_error.h"

namespace kelvoran {
namespace {

TEST(ProgramTexts, TheRuntimeErrorNamesTheFileTheRowWithoutItsDirectory) {
  const std::string eio = systemErrorText(EIO);
  const struct Case {
    FatalIoError error;
    std::string report, row;
  } cases[] = {
      {{EIO, "/texts/GEN.EXP"},
       "Runtime error 5: " + eio + " (/texts/GEN.EXP)",
       "Runtime error 5: " + eio + " (GEN.EXP)"},
      {{EIO, ""}, "Runtime error 5: " + eio, "Runtime error 5: " + eio},
      {{kWriteError, "GEN.LOG"},
       "Runtime error 101: Disk write error (GEN.LOG)",
       "Runtime error 101: Disk write error (GEN.LOG)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts::runtimeErrorText(c.error), c.report);
    EXPECT_EQ(texts::runtimeErrorRow(c.error), c.row);
  }
}

TEST(ProgramTexts, TheFatalReportLineCarriesNoControlByteOfAName) {
  const FatalIoError error{EIO,
                           "/texts/a\x1b]0;owned\x07\x9b"
                           "b.exp"};
  EXPECT_EQ(texts::fatalReportLine(error),
            "Runtime error 5: " + systemErrorText(EIO) + " (/texts/a\\x1b]0;owned\\x07\\x9bb.exp)");
}

TEST(ProgramTexts, NoticesOfJobsThatCannotStartOrReadTheWholeText) {
  EXPECT_EQ(texts::cannotOpenText("GEN.TXT", ENOENT),
            " Cannot open GEN.TXT: " + systemErrorText(ENOENT) + ".");
  EXPECT_EQ(texts::refusalReasonText(EISDIR), " " + systemErrorText(EISDIR) + ".");
  EXPECT_EQ(texts::bookTableCutText("my.tob", 10000),
            " Book table my.tob: only the first 10000 books are used.");
  EXPECT_EQ(texts::notCheckedAtCtrlZText(12),
            " Not checked: the text ends at a Ctrl-Z in line 12.");
  EXPECT_EQ(texts::sourceEndsAtCtrlZText(3),
            " The source text ends at a Ctrl-Z in line 3; the rest was not converted.");
  EXPECT_EQ(texts::sourceEndsAtCtrlZText(3, "ruth1.txt"),
            " The source text ruth1.txt ends at a Ctrl-Z in line 3; the rest was not converted.");
}

}  // namespace
}  // namespace kelvoran
