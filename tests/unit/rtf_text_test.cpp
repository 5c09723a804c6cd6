// The character loop of the RTF converter: markup codes, escapes, skipped groups, line ends, the
// dollar signs of entry markers and where control runs end.
#include "convert/rtf_text.h"

#include <gtest/gtest.h>

#include "rtf_document.h"

namespace kelvoran {
namespace {

// The rtf text is a body only: convertBody puts "\pard " in front of it, so each case starts with
// the body already begun. The text is compared whole, line ends and codes included.
struct Case {
  const char* rtf;
  const char* text;  // the converted text behind the line "$$$ 0"
};

// Each case gets a fresh TestProgram inside convertBody, so no pending code or open style carries
// over to the next one. A mismatch is reported and the remaining cases still run.
void expectConverted(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c)
    EXPECT_EQ(test::convertBody(c->rtf), c->text) << "document body: " << c->rtf;
}

TEST(RtfText, StylesSizesFontsAndParagraphsBecomeCodes) {
  const Case cases[] = {
      {R"({\b Holy})", R"(\\Holy\\)"},          {R"({\i word})", R"(\@word\@)"},
      {R"({\ul word})", R"(\%word\%)"},         {R"({\b\i word})", R"(\^word\^)"},
      {R"({\b\ul word})", R"(\_word\_)"},       {R"({\i\ul word})", R"(\~word\~)"},
      {R"({\b\i\ul word})", R"(\_\^\~word\~)"}, {R"({\fs20 small})", R"(\!small\!)"},
      {R"({\fs28 big})", R"(\$big\$)"},         {R"({\f1 word})", R"(\=word\+)"},
      {R"({\f2 word})", R"(\-word\+)"},         {R"({\f0 word})", "word"},
      {R"({\b\fs20 small})", R"(\!small\!)"},   {R"({\b bold \plain plain})", R"(\\bold \\plain)"},
      {R"(a{\b b\sectd c})", R"(a\\b\\c)"},     {R"(a{\b b\pard c})", "a\\\\b\\\\\r\nc"},
      {R"(text\par more)", "text\r\nmore"},     {R"(a\line b)", "a\r\nb"},
  };
  expectConverted(std::begin(cases), std::end(cases));
}

TEST(RtfText, EscapesSkippedGroupsAndLineEnds) {
  // A \par with a blank behind it writes a line end, but one with a source line end directly
  // behind it writes none, hence "textmore". Input that stops inside a group or an escape drops
  // the unfinished piece and keeps the text before it.
  const Case cases[] = {
      {R"(\'e4)", "\xe4"},
      {R"(\'E4)", "\xe4"},
      {R"(a\'1ab)", "ab"},  // a Ctrl-Z would end the EXP file's text
      {R"(a{\*\generator anything;}b)", "ab"},
      {R"(a{\*\x {nested} groups}b)", "ab"},
      {R"(\{ and \})", "{ and }"},
      {R"(a\\b)", R"(a\b)"},
      {"a\r\nb", "ab"},
      {"a\nb", "ab"},  // a line feed alone, as other systems end lines
      {"text\\par\r\nmore", "textmore"},
      {"text\\par\nmore", "textmore"},
      {"a{\\*\\x never closed", "a"},
      {"a\\", "a"},
      {"a\\'e", "a"},
  };
  expectConverted(std::begin(cases), std::end(cases));
}

TEST(RtfText, DollarSignsShortOfAMarkerStayText) {
  // Dollars already read must still come out when no third one follows, and in front of whatever
  // comes next: the two of "$${\b x}" stand before the bold code. A source line end between them
  // is dropped as elsewhere.
  const Case cases[] = {
      {"$5", "$5"},
      {"$$x", "$$x"},
      {"$\r\nx", "$x"},
      {"$$\\'e4", "$$\xe4"},
      {"$${\\b x}", "$$\\\\x\\\\"},
      {"a$", "a$"},
      {"a$$", "a$$"},
  };
  expectConverted(std::begin(cases), std::end(cases));
}

// A run ends in front of the first character that cannot continue it, and the loop takes that
// character: text written directly behind a control word is kept.
TEST(RtfText, ARunEndsWhereItsControlWordsEnd) {
  const Case cases[] = {
      {R"(K\u228\'e4se)", "K\xe4se"},
      {R"(K\u228?se)", "K?se"},
      {R"({\i word\i0}.)", R"(\@word\@.)"},
      {R"({\b word\b0}{\i next})", R"(\\word\\\@next\@)"},
      {R"(\fi-360 x)", "x"},
      {R"(\foo-bar)", "-bar"},
      {R"(\foo12bar)", "bar"},
      {R"(\~x\-y)", "xy"},
      {"{\\i\\loch\nword}", R"(\@word\@)"},
      {R"({\fs20\b small})", R"(\!small\!)"},
      {R"({\b\*\x skipped}after)", "after"},
  };
  expectConverted(std::begin(cases), std::end(cases));
}

TEST(RtfText, TextBeforeTheBodyIsDroppedButCodesAndEscapesAreWritten) {
  test::TestProgram program;
  const std::string exp = test::convertDocument(
      program, R"({\rtf1{\fonttbl{\f0 Times;}{\f1 Courier;}}{\b x}\'e4\{\pard body})");
  // The eight backslashes of the literal are four in the file: the bold code at the start and at
  // the end of the group whose "x" is dropped. The font names and their \f words leave nothing.
  EXPECT_EQ(exp, "$$$ 0\r\n\\\\\\\\\xe4{body");
}

TEST(RtfText, EachOfParSectdAndPardStartsTheBody) {
  // None of these writes a line end while it starts the body, so "shown" follows the first line
  // directly.
  for (const char* start : {"\\par ", "\\sectd ", "\\pard ", "\\pard\\ql "}) {
    test::TestProgram program;
    EXPECT_EQ(test::convertDocument(program, std::string("hidden ") + start + "shown"),
              "$$$ 0\r\nshown")
        << start;
  }
}

TEST(RtfText, HexPairsDecodeInEitherCase) {
  const struct {
    char first, second;
    uint8_t code;
  } cases[] = {{'e', '4', 228}, {'E', '4', 228}, {'0', '0', 0}, {'f', 'f', 255},
               {'F', 'f', 255}, {'2', '7', 39},  {'1', 'a', 26}};
  // 1a decodes to 26 like any other pair, so leaving a Ctrl-Z out of the converted text is not the
  // decoder's task.
  for (const auto& c : cases)
    EXPECT_EQ(decodeHexPair(c.first, c.second), c.code) << c.first << c.second;
}

TEST(RtfText, SkipGroupReadsUpToTheClosingBraceOfItsDepth) {
  test::TestProgram program;
  program.dir().write("G.RTF", "a{b}c}rest");
  ProgramState& s = program.state();
  s.jobFiles.sourceFile.bind("G.RTF");
  s.jobFiles.sourceFile.openRead();
  // The 3 is the depth of the group being skipped. The inner "{b}" goes to 4 and back to 3, and
  // the next brace closes the group. That brace is consumed too, so reading goes on at "rest".
  skipGroup(s, 3);
  std::string rest;
  s.jobFiles.sourceFile.readLine(rest, 255);
  EXPECT_EQ(rest, "rest");
}

}  // namespace
}  // namespace kelvoran
