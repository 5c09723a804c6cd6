// The proofreading pass as a table of small EXP files: every check and every form of its
// findings, the continuer and apostrophe rules of the quotation check, the reading of a file as
// UTF-8 or code page 437, and the accepted findings a pass leaves out.
#include "check/proof_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/accepted_findings.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using test::Lines;

// Each finding as "LINE REF KEY: message".
Lines shown(const ProofResult& result) {
  Lines lines;
  for (const ProofFinding& f : result.findings)
    lines.push_back(std::to_string(f.line) + " " + f.ref + " " + std::string(keyName(f.key)) +
                    ": " + f.message);
  return lines;
}

ProofResult proofread(const std::string& bytes, const AcceptedFindings& accepted = {},
                      bool asUtf8 = true) {
  test::TempDir dir;
  dir.write("T.EXP", bytes);
  FileSystem files;
  TextFile exp(files);
  exp.bind("T.EXP");
  exp.openRead();
  return proofreadExp(exp, asUtf8, accepted);
}

// n verses of chapter `chapter` of Ge, from verse `first` on, each with the text "Text."
std::string plainVerses(int chapter, int first, int n) {
  std::string out;
  for (int v = first; v < first + n; ++v)
    out += "$$$ Ge " + std::to_string(chapter) + ":" + std::to_string(v) + "\nText.\n";
  return out;
}

struct Case {
  const char* what;
  std::string exp;
  Lines expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(shown(proofread(c.exp)), c.expected) << c.what;
}

TEST(ProofPass, WordsAndPunctuation) {
  runCases({
      {"a word twice",
       "$$$ Ge 1:1\nIn the the beginning.\n",
       {"2 Ge 1:1 repeated-word: repeated word \"the\""}},
      {"case ignored, shown in lower case",
       "$$$ Ge 1:1\nAnd And so.\n",
       {"2 Ge 1:1 repeated-word: repeated word \"and\""}},
      {"the second word's line",
       "$$$ Ge 1:1\nin the\nthe end.\n",
       {"3 Ge 1:1 repeated-word: repeated word \"the\""}},
      {"an apostrophe inside a word",
       "$$$ Ge 1:1\nI don’t don’t, don't don't.\n",
       {"2 Ge 1:1 repeated-word: repeated word \"don’t\"",
        "2 Ge 1:1 repeated-word: repeated word \"don't\""}},
      {"t is never a word of its own", "$$$ Ge 1:1\nThey can’t tell; the kings’ kings.\n", {}},
      {"more than blanks between", "$$$ Ge 1:1\nthe, the—the (the) the\n", {}},
      {"not across verses", "$$$ Ge 1:1\nto the\n$$$ Ge 1:2\nthe end.\n", {}},
      {"a blank before",
       "$$$ Ge 1:1\nnettles . So , too ; and\n",
       {"2 Ge 1:1 punct-space-before: space before \".\"",
        "2 Ge 1:1 punct-space-before: space before \",\"",
        "2 Ge 1:1 punct-space-before: space before \";\""}},
      {"no blank after",
       "$$$ Ge 1:1\nsuffering.They said,so.\n",
       {"2 Ge 1:1 punct-no-space-after: no space after \".\"",
        "2 Ge 1:1 punct-no-space-after: no space after \",\""}},
      {"two marks in a row",
       "$$$ Ge 1:1\nSo,, it.. was; wait... What?! Really!? No?.\n",
       {"2 Ge 1:1 punct-double: doubled punctuation \",,\"",
        "2 Ge 1:1 punct-double: doubled punctuation \"..\"",
        "2 Ge 1:1 punct-double: doubled punctuation \"?.\""}},
      {"lower case after a full stop",
       "$$$ Ge 1:1\nmy steps. as a prince. So... and.\n",
       {"2 Ge 1:1 capital: lower-case \"a\" after \".\""}},
      {"a full stop at a line end",
       "$$$ Ge 1:1\nmy face.\nlet me.\n",
       {"3 Ge 1:1 capital: lower-case \"l\" after \".\""}},
      {"lines in front of the first verse", "Title . the the\n$$$ Ge 1:1\nText.\n", {}},
  });
}

TEST(ProofPass, PairsOnOneStackPerChapter) {
  runCases({
      {"across verses", "$$$ Ge 1:1\nA (b\n$$$ Ge 1:2\nc) d [e {f}].\n", {}},
      {"not closed",
       "$$$ Ge 1:1\nIn (the\n$$$ Ge 1:2\nend.\n$$$ Ge 2:1\nx) y.\n",
       {"2 Ge 1:1 pair: \"(\" not closed by the end of the chapter",
        "6 Ge 2:1 pair: \")\" without an opening \"(\""}},
      {"closed by the wrong mark, one finding",
       "$$$ Ge 1:1\n(a [b) c] d.\n",
       {"2 Ge 1:1 pair: \"[\" closed by \")\"", "2 Ge 1:1 pair: \"(\" closed by \"]\""}},
      {"not closed by the end of the book",
       "$$$ Ge 50:1\nx [y.\n$$$ Ex 1:1\nz].\n",
       {"2 Ge 50:1 pair: \"[\" not closed by the end of the chapter",
        "4 Ex 1:1 pair: \"]\" without an opening \"[\""}},
  });
}

TEST(ProofPass, QuotationMarks) {
  runCases({
      {"closed in a later chapter after a continuer",
       "$$$ Ge 1:1\nHe said, “Go.\n$$$ Ge 2:1\n“Now go.”\n",
       {}},
      {"nesting",
       "$$$ Ge 1:1\n“Go. And\n$$$ Ge 1:2\nhe said “No.”\n",
       {"4 Ge 1:2 quote-nesting: “ opened while “ from Ge 1:1 is still open"}},
      {"level, with the last quotation closed",
       "$$$ Ge 1:1\n“Go.”\n$$$ Ge 1:2\nThey say, ‘No.’\n",
       {"4 Ge 1:2 quote-level: ‘ opens level 1 (expected “; last quotation closed in Ge 1:1)"}},
      {"level before any quotation",
       "$$$ Ge 1:1\nThey say, ‘No.’\n",
       {"2 Ge 1:1 quote-level: ‘ opens level 1 (expected “; no quotation closed before in this "
        "book)"}},
      {"” for ’: the ” after it closes the “",
       "$$$ Ge 1:1\n“Say ‘yes” and go.”\n",
       {"2 Ge 1:1 quote-mismatch: ” while ‘ from Ge 1:1 is open (’ missing or ” for ’)"}},
      {"” for ’: a ‘ after it opens inside the “ that is still open",
       "$$$ Mt 5:37\n“Let your ‘Yes” be ‘Yes’ and your ‘No’ be ‘No.’\n$$$ Mt 5:38\n“So.”\n",
       {"2 Mt 5:37 quote-mismatch: ” while ‘ from Mt 5:37 is open (’ missing or ” for ’)"}},
      {"’ missing: the ” closes both",
       "$$$ Ge 1:1\n“Say ‘yes.”\n$$$ Ge 1:2\nSo.\n",
       {"2 Ge 1:1 quote-mismatch: ” while ‘ from Ge 1:1 is open (’ missing or ” for ’)"}},
      {"’ for ”",
       "$$$ Ge 1:1\n“Go home.’ Then\n",
       {"2 Ge 1:1 quote-mismatch: ’ while “ from Ge 1:1 is open (” missing or ’ for ”)"}},
      {"stray",
       "$$$ De 2:31\n“Go.”\n$$$ De 2:32\nThey went.” So\n",
       {"4 De 2:32 quote-stray: ” without an opening “ (last quotation closed in De 2:31)"}},
      {"stray, the last quotation closed in the same verse",
       "$$$ De 2:31\n“Go.” They went.”\n$$$ De 2:32\nSo.”\n",
       {"2 De 2:31 quote-stray: ” without an opening “ (last quotation closed in De 2:31)",
        "4 De 2:32 quote-stray: ” without an opening “ (last quotation closed in De 2:31)"}},
      {"unclosed on a later line of its verse, nested in one of a verse before",
       "$$$ Mt 19:26\n“Go,\n$$$ Mt 19:27\nthey said\n‘now\n$$$ Mt 20:1\nThey went.\n",
       {"2 Mt 19:26 quote-unclosed: “ not closed by the end of chapter 19",
        "5 Mt 19:27 quote-unclosed: ‘ not closed by the end of chapter 19"}},
      {"unclosed at a chapter end without a continuer",
       "$$$ Mt 19:27\n“Go, ‘now\n$$$ Mt 20:1\nThey went.\n",
       {"2 Mt 19:27 quote-unclosed: “ not closed by the end of chapter 19",
        "2 Mt 19:27 quote-unclosed: ‘ not closed by the end of chapter 19"}},
      {"unclosed at the book end",
       "$$$ Ge 50:26\n“Go.\n$$$ Ex 1:1\n“Yes.”\n",
       {"2 Ge 50:26 quote-unclosed: “ not closed by the end of chapter 50"}},
      {"‘ between letters",
       "$$$ Isa 62:3\nin Yahweh‘s hand.\n",
       {"2 Isa 62:3 quote-apostrophe: ‘ between letters (an apostrophe is ’)"}},
      {"straight marks are no quotation marks", "$$$ Ge 1:1\n“He said \"go' so.”\n", {}},
  });
}

TEST(ProofPass, ContinuersAndApostrophes) {
  runCases({
      {"continuer at a verse start", "$$$ Ge 1:1\n“Go.\n$$$ Ge 1:2\n  “Now.”\n", {}},
      {"continuer inside a verse after a stop and closing marks",
       "$$$ Ge 1:1\n“Go, ‘come.’ “Then run; “now.”\n",
       {}},
      {"two levels repeated", "$$$ Ge 1:1\n“He said, ‘Go.\n$$$ Ge 2:1\n“‘Run.’”\n", {}},
      {"not after a comma",
       "$$$ Ge 1:1\n“Go, “now.”\n",
       {"2 Ge 1:1 quote-nesting: “ opened while “ from Ge 1:1 is still open"}},
      {"only part of the open marks",
       "$$$ Ge 1:1\n“He said, ‘Go.\n$$$ Ge 2:1\n“Run.”\n",
       {"2 Ge 1:1 quote-unclosed: “ not closed by the end of chapter 1",
        "2 Ge 1:1 quote-unclosed: ‘ not closed by the end of chapter 1"}},
      {"’ at a word start and at a word end with no ‘ open",
       "$$$ Ge 1:1\n“’Tis the kings’ horses,” he said.\n",
       {}},
      {"word-final s’ with a closing ’ after it",
       "$$$ Ge 1:1\n“He said, ‘the princes’ men went.’”\n",
       {}},
      {"word-final s’ with none: it closes", "$$$ Ge 1:1\n“Say ‘yes’ to the princes’ men.”\n", {}},
      {"a ‘ ends the search",
       "$$$ Mt 5:37\nBut let your ‘Yes’ be ‘Yes’ and ‘No’ be ‘No.’\n",
       {"2 Mt 5:37 quote-level: ‘ opens level 1 (expected “; no quotation closed before in this "
        "book)",
        "2 Mt 5:37 quote-level: ‘ opens level 1 (expected “; last quotation closed in Mt 5:37)",
        "2 Mt 5:37 quote-level: ‘ opens level 1 (expected “; last quotation closed in Mt 5:37)",
        "2 Mt 5:37 quote-level: ‘ opens level 1 (expected “; last quotation closed in Mt 5:37)"}},
      {"the closing ’ 29 verses later",
       "$$$ Ge 1:1\n“He said, ‘the princes’\n" + plainVerses(1, 2, 28) + "$$$ Ge 1:30\nmen.’”\n",
       {}},
      {"the closing ’ 30 verses later",
       "$$$ Ge 1:1\n“He said, ‘the princes’\n" + plainVerses(1, 2, 29) + "$$$ Ge 1:31\nmen.’”\n",
       {"62 Ge 1:31 quote-mismatch: ’ while “ from Ge 1:1 is open (” missing or ’ for ”)"}},
  });
}

TEST(ProofPass, CharactersOncePerFile) {
  const ProofResult result = proofread(
      "$$$ Ge 1:1\nAt 5°, 6\xC2\xB0 and\ttab.\n$$$ Ge 1:2\n12° at 3½—4–5 “a ‘b’” {c} [d]-e.\n");
  EXPECT_EQ(shown(result), (Lines{"2 Ge 1:1 character: character \"°\" U+00B0: 3 times, first here",
                                  "2 Ge 1:1 character: character \"\t\" U+0009: once",
                                  "4 Ge 1:2 character: character \"½\" U+00BD: once"}));
}

TEST(ProofPass, CodePage437AndUtf8) {
  // 0xF8 is ° in code page 437; in a UTF-8 text it is no UTF-8 and read as its CP437 character.
  EXPECT_EQ(shown(proofread("$$$ Ge 1:1\n5\xF8 the the\n", {}, false)),
            (Lines{"2 Ge 1:1 character: character \"°\" U+00B0: once",
                   "2 Ge 1:1 repeated-word: repeated word \"the\""}));
  EXPECT_EQ(shown(proofread("$$$ Ge 1:1\nA\xF8 “b”\n", {}, true)),
            (Lines{"2 Ge 1:1 character: character \"°\" U+00B0: once"}));
}

// A line of fewer than eight bytes is tested as two overlapping fours: a byte that is no UTF-8
// is found wherever it stands in one.
TEST(ProofPass, ByteThatIsNoUtf8InAShortLine) {
  for (size_t length = 1; length <= 9; ++length) {
    for (size_t at = 0; at < length; ++at) {
      std::string line(length, 'x');
      line[at] = '\xF8';
      EXPECT_EQ(shown(proofread("$$$ Ge 1:1\n" + line + "\n")),
                (Lines{"2 Ge 1:1 character: character \"°\" U+00B0: once"}))
          << length << " bytes, the byte at " << at;
    }
  }
}

// The lines of a UTF-8 file are kept as they stand until the verse has been read; a verse with a
// byte that is no UTF-8 is then read again line by line, its lines starting further on.
TEST(ProofPass, VerseWithAByteThatIsNoUtf8IsReadAgain) {
  EXPECT_EQ(shown(proofread("$$$ Ge 1:1\n\xF8\xF8\xF8\xF8 go go\nthe the\n"
                            "$$$ Ge 1:2\nthe the\nx\xF8\n")),
            (Lines{"2 Ge 1:1 character: character \"°\" U+00B0: 5 times, first here",
                   "2 Ge 1:1 repeated-word: repeated word \"go\"",
                   "3 Ge 1:1 repeated-word: repeated word \"the\"",
                   "5 Ge 1:2 repeated-word: repeated word \"the\""}));
  // Two lines kept as they stand, then one that is read as UTF-8 at once: with it the verse could
  // grow beyond its capacity, and it does.
  std::string half;
  for (int i = 0; i < 5000; ++i) half += "\xF8 ";
  const ProofResult cut = proofread("$$$ Ge 1:1\n" + half + "\n" + half + "(\n" +
                                    std::string(50000, '\xF8') + "\n$$$ Ge 1:2\ngo go\n");
  EXPECT_EQ(shown(cut),
            (Lines{"2 Ge 1:1 character: character \"°\" U+00B0: 55533 times, first here",
                   "3 Ge 1:1 pair: \"(\" not closed by the end of the chapter",
                   "6 Ge 1:2 repeated-word: repeated word \"go\""}));
  EXPECT_EQ(cut.cutVerses, (std::vector<std::string>{"Ge 1:1"}));
}

TEST(ProofPass, CodePage437BytesAreCharactersOfTheirOwn) {
  // In code page 437, 0x93 0x94 are ô ö, letters of a word; the bytes of a UTF-8 “ are three
  // characters (Γ Ç £), no quotation mark. A UTF-8 text keeps a byte that is no UTF-8 as its
  // code page 437 character, with the valid sequences beside it.
  const ProofResult cp437 =
      proofread("$$$ Ge 1:1\nThe \x93\x94 \x93\x94 \xE2\x80\x9Cx.\n", {}, false);
  EXPECT_EQ(shown(cp437), (Lines{"2 Ge 1:1 repeated-word: repeated word \"ôö\"",
                                 "2 Ge 1:1 character: character \"£\" U+00A3: once"}));
  EXPECT_FALSE(cp437.quotationChecked);
  EXPECT_EQ(shown(proofread("$$$ Ge 1:1\n\xC3\x89t\xC3\xA9 \x82t\x82 “\x94”\n")),
            (Lines{"2 Ge 1:1 repeated-word: repeated word \"été\""}));
}

TEST(ProofPass, CharactersAtTheEdgesOfTheByteScan) {
  runCases({
      {"a letter beyond ASCII where eight bytes end",
       "$$$ Ge 1:1\nabcdefg\xC3\xA9 ABCDEFG\xC3\x89\n",
       {"2 Ge 1:1 repeated-word: repeated word \"abcdefgé\""}},
      {"words in the last bytes of a verse",
       "$$$ Ge 1:1\nStra\xC3\x9F"
       "e stra\xC3\x9F"
       "e\n",
       {"2 Ge 1:1 repeated-word: repeated word \"straße\""}},
      {"alike in bytes, not in characters",
       "$$$ Ge 1:1\nab\xC3\xA9 \xC3\xA9"
       "ab é é\n",
       {"2 Ge 1:1 repeated-word: repeated word \"é\""}},
      {"a mark in the last bytes of a verse", "$$$ Ge 1:1\n“He ran.\n$$$ Ge 1:2\nGo.”\n", {}},
      {"a word-final s’ as the verse ends, the closing ’ in the next verse",
       "$$$ Ge 1:1\n“‘The kings’\n$$$ Ge 1:2\nmen.’”\n",
       {}},
  });
}

// Runs of letters are found 64 bytes at a time: a pair of words, a word with a ’ inside it and
// a full stop are moved over the end of the first block byte by byte, which also ends the text
// right at the block's end once.
TEST(ProofPass, WordsOverTheEndOfABlock) {
  std::vector<Case> cases;
  for (size_t pad = 54; pad <= 66; ++pad) {
    const std::string before(pad, 'a');
    cases.push_back({"the the",
                     "$$$ Ge 1:1\n" + before + " the the\n",
                     {"2 Ge 1:1 repeated-word: repeated word \"the\""}});
    cases.push_back({"don’t don’t",
                     "$$$ Ge 1:1\n" + before + " don’t Don’t\n",
                     {"2 Ge 1:1 repeated-word: repeated word \"don’t\""}});
    cases.push_back({"a full stop",
                     "$$$ Ge 1:1\n" + before + " go. the\n",
                     {"2 Ge 1:1 capital: lower-case \"t\" after \".\""}});
    cases.push_back(
        {"kings’ with a ‘ open", "$$$ Ge 1:1\n“‘" + before + " the kings’ way’”\n", {}});
  }
  const std::string longWord(150, 'w');
  cases.push_back({"a word over whole blocks",
                   "$$$ Ge 1:1\n" + longWord + " " + longWord + "\n",
                   {"2 Ge 1:1 repeated-word: repeated word \"" + longWord + "\""}});
  cases.push_back({"a verse shorter than eight bytes",
                   "$$$ Ge 1:1\nGo go\n",
                   {"2 Ge 1:1 repeated-word: repeated word \"go\""}});
  runCases(cases);
}

TEST(ProofPass, CutVerseKeepsItsFirstCharacters) {
  // 65,536 characters are kept: two-byte ones count as one each, and a mark among the first
  // 65,536 is checked while one behind them is not.
  std::string wide;
  for (int i = 0; i < 65535; ++i) wide += "\xC3\xA9";
  const ProofResult kept = proofread("$$$ Ge 1:1\n" + wide + "“x\n$$$ Ge 1:2\nText.\n");
  EXPECT_EQ(shown(kept), (Lines{"2 Ge 1:1 quote-unclosed: “ not closed by the end of chapter 1"}));
  EXPECT_EQ(kept.cutVerses, (std::vector<std::string>{"Ge 1:1"}));
  const ProofResult cut = proofread("$$$ Ge 1:1\n" + wide + "\xC3\xA9“\n");
  EXPECT_FALSE(cut.quotationChecked);
  EXPECT_EQ(cut.cutVerses, (std::vector<std::string>{"Ge 1:1"}));
  // The text of a later line starts behind the blank that joins it; the cut leaves it out.
  const ProofResult lines = proofread("$$$ Ge 1:1\n" + wide + "\n(x\n$$$ Ge 1:2\n(y\n");
  EXPECT_EQ(shown(lines), (Lines{"5 Ge 1:2 pair: \"(\" not closed by the end of the chapter"}));
}

TEST(ProofPass, NoCurlyMarksNoQuotationFindings) {
  const ProofResult result =
      proofread("$$$ Ge 1:1\nThe kings’ men went.’ So .\n$$$ Ge 1:2\nText.\n");
  EXPECT_FALSE(result.quotationChecked);
  EXPECT_EQ(result.verses, 2u);
  EXPECT_EQ(shown(result), (Lines{"2 Ge 1:1 punct-space-before: space before \".\""}));
  EXPECT_TRUE(proofread("$$$ Ge 1:1\n“Go.”\n").quotationChecked);
}

TEST(ProofPass, AcceptedFindingsAreLeftOut) {
  const std::string exp =
      "$$$ Ge 1:1\nthe the °. (x\n$$$ Ge 1:2\nand and ; so\n$$$ Ge 1:3\nand and.\n";
  struct AcceptCase {
    const char* what;
    std::vector<const char*> lines;  // ref, key, detail, one after the other
    size_t left;                     // findings still reported of the 6
  } cases[] = {
      {"nothing", {}, 6},
      {"one verse", {"Ge 1:2", "repeated-word", "and"}, 5},
      {"every verse", {"*", "repeated-word", "and"}, 4},
      {"another detail", {"*", "repeated-word", "or"}, 6},
      {"another key", {"Ge 1:1", "capital", "the"}, 6},
      {"the mark and the code point",
       {"Ge 1:1", "pair", "(", "*", "character", "U+00B0", "*", "punct-space-before", ";"},
       3},
  };
  for (const AcceptCase& c : cases) {
    AcceptedFindings accepted;
    for (size_t i = 0; i + 2 < c.lines.size(); i += 3)
      accepted.add(c.lines[i], c.lines[i + 1], c.lines[i + 2]);
    EXPECT_EQ(proofread(exp, accepted).findings.size(), c.left) << c.what;
  }
}

}  // namespace
}  // namespace kelvoran
