// The control words of the RTF converter: which codes and line ends a collected run writes,
// before and after the body has started, and what it leaves pending.
#include "convert/rtf_control.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "rtf_document.h"
#include "test_support.h"

namespace kelvoran {
namespace {

TEST(RtfControl, RunsWriteTheirCodesInTheTablesOrder) {
  const struct Case {
    const char* run;
    bool bodyBefore;
    const char* pendingBefore;
    const char* written;
    const char* pendingAfter;
    bool bodyAfter;
  } cases[] = {
      {R"(\b )", false, "", R"(\\)", R"(\\)", false},  // style codes come before the body too
      {R"(\b\i\ul )", true, "", R"(\_\^\~)", R"(\~)", true},
      {R"(\i\b )", true, R"(\%)", R"(\^)", R"(\^)", true},  // the code pending is not written
      {R"(\b\fs20 )", true, R"(\@)", R"(\@\!)", R"(\!)", true},
      {R"(\fs20\b )", true, "", R"(\!)", R"(\!)", true},
      {R"(\fs28\b )", true, "", R"(\$)", R"(\$)", true},
      {R"(\fs20 )", false, R"(\@)", "", R"(\@)", false},
      {R"(\f1\b )", true, "", R"(\=)", R"(\+)", true},
      {R"(\f2 )", true, R"(\!)", R"(\!\-)", R"(\+)", true},
      // font 0 lets the styles follow; with no font 1 or 2 written it writes no code of its own
      {R"(\f0\b )", true, R"(\=)", R"(\=\\)", R"(\\)", true},
      {R"(\pard )", false, R"(\@)", "", "", true},
      {R"(\pard )", true, R"(\@)", "\\@\r\n", "", true},
      {R"(\pard\plain\pard )", true, R"(\@)", "\\@\r\n\r\n", "", true},
      {R"(\par )", false, R"(\@)", "", R"(\@)", true},
      {R"(\par )", true, R"(\@)", "\r\n", R"(\@)", true},
      {R"(\par)", true, R"(\@)", "", R"(\@)", true},
      {R"(\sectd )", false, R"(\@)", "", "", true},
      {R"(\sectd\sbknone )", true, R"(\@)", R"(\@)", "", true},
      {R"(\line )", false, "", "\r\n", "", false},
      {R"(\plain )", false, R"(\@)", R"(\@)", "", false},
      {R"(\b0\i0\ulnone )", true, R"(\@)", "", R"(\@)", true},
      {R"(\sb180\fi0 )", true, "", "", "", true},
  };
  for (const Case& c : cases) {
    test::TestProgram program;
    ProgramState& s = program.state();
    s.jobFiles.expFile.bind("OUT.EXP");
    s.jobFiles.expFile.create();
    RtfState rtf;
    rtf.rtfWord = c.run;
    rtf.bodyStarted = c.bodyBefore;
    rtf.pendingCode = c.pendingBefore;
    applyControlRun(s, rtf);
    s.jobFiles.expFile.close();
    EXPECT_EQ(program.dir().read("OUT.EXP"), c.written) << c.run;
    EXPECT_EQ(rtf.pendingCode.view(), c.pendingAfter) << c.run;
    EXPECT_EQ(rtf.bodyStarted, c.bodyAfter) << c.run;
  }
}

// Writers that set font 0 at the start of every paragraph: its code "\+" is written only where
// font 1 or 2 wrote theirs since the body started or since the last font 0.
TEST(RtfControl, FontZeroWritesItsCodeOnlyBehindFontOneOrTwo) {
  const struct Case {
    const char* body;
    const char* text;
  } cases[] = {
      {R"(\f0 a\par \f0 b)", "a\r\nb"},
      {R"(\f0\b a)", R"(\\a)"},
      {R"(\fs20 a\f0 b)", R"(\!a\!b)"},
      {R"({\f1 a}\f0 b\par \f0 c)", R"(\=a\+\+b)"
                                    "\r\nc"},
      {R"(\f2 a\f0 b\f0 c)", R"(\-a\+\+bc)"},
      {R"(\f1 a\f2 b\f0 c)", R"(\=a\+\-b\+\+c)"},
  };
  for (const Case& c : cases) EXPECT_EQ(test::convertBody(c.body), c.text) << c.body;
}

}  // namespace
}  // namespace kelvoran
