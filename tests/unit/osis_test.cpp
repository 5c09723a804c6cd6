// The OSIS job on small documents, each showing a rule: the verses (elements and milestones),
// their references, the text kept and left out, the blanks, the added stretches, titles,
// quotations, notes, books without a place, encodings; and the refusals, which leave nothing.
#include "convert/osis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_support.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// Runs the batch convert command on small OSIS documents and checks the EXP text, the warnings,
// the exit status and the error output. convert() writes a document into a fresh directory, runs
// the command there and returns the results before the directory goes. expectCases() puts lists of
// cases through it, with osis() supplying the outer elements. The tests of refusals and of joining
// call the command themselves, because they need an earlier EXP file or several sources in place.
struct Converted {
  test::BatchResult run;
  std::string exp;
  std::string warnings;  // the warning log's lines between its title and the closing lines
};

Converted convert(const std::string& name, const std::string& document) {
  test::TempDir dir;
  dir.addReferenceFiles();
  dir.write(name, document);
  // What a document could reach if external entities or DTDs were read.
  dir.write("secret.txt", "SECRET");
  dir.write("osis.dtd", "<!ENTITY dtd \"read\">");
  Converted result;
  result.run = test::runBatchCommand({"convert", name});
  // Keeps the dot, so T.osis gives "T." and only the extension has to be added.
  const std::string stem = name.substr(0, name.rfind('.') + 1);
  // The output extensions follow the case of the source's: T.osis gives T.exp and T.log, T.OSIS
  // gives T.EXP and T.LOG. The last letter decides.
  const bool lower = name.back() >= 'a';
  result.exp = dir.read(stem + (lower ? "exp" : "EXP"));
  const std::string log = dir.read(stem + (lower ? "log" : "LOG"));
  const std::string title = "Warnings: \r\n";
  const size_t start = log.find(title);
  const size_t end = log.find(" The EXP check was not run.", start);
  // When either line is absent from the log, warnings stays empty.
  if (start != std::string::npos && end != std::string::npos)
    result.warnings = log.substr(start + title.size(), end - start - title.size());
  return result;
}

std::string osis(const std::string& body) {
  return "<osis><osisText>" + body + "</osisText></osis>";
}

struct Case {
  const char* rule;
  std::string document;
  std::string exp;
  std::string warnings;
};

void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Converted result = convert("T.osis", c.document);
    // Warnings do not make the run fail: cases with bridges or left-out books expect status 0 as
    // well.
    EXPECT_EQ(result.run.status, 0) << c.rule << "\n" << result.run.err;
    EXPECT_EQ(result.exp, c.exp) << c.rule;
    EXPECT_EQ(result.warnings, c.warnings) << c.rule;
  }
}

TEST(Osis, VersesTheirReferencesBooksAndChapters) {
  // The verses of EpJer are counted until its div ends, and only then does the one warning come,
  // with the number 2. A verse without text still writes its reference line, but no text line
  // behind it.
  expectCases({
      {"verse elements; the book and chapter of each from its osisID",
       osis("<verse osisID=\"Gen.1.1\">In the beginning</verse><verse osisID=\"Gen.1.2\">x</verse>"
            "<verse osisID=\"Exod.3.1\">y</verse>"),
       "$$$ Ge 1:1\r\nIn the beginning\r\n$$$ Ge 1:2\r\nx\r\n$$$ Ex 3:1\r\ny\r\n", ""},
      {"milestones; a work prefix and a suffix are dropped",
       osis("<p><verse sID=\"a\" osisID=\"Bible.KJV:Exod.2.3!b\"/>one<verse eID=\"a\"/> "
            "<verse sID=\"b\" osisID=\"Exod.2.4\"/>two<verse eID=\"b\"/></p>"),
       "$$$ Ex 2:3\r\none\r\n$$$ Ex 2:4\r\ntwo\r\n", ""},
      {"several osisIDs: a bridge from the first to the last, across chapters too",
       osis("<verse osisID=\"Sir.26.19 Sir.26.20 Sir.26.27\">a</verse>"
            "<verse osisID=\"Gen.1.31 Gen.2.1\">b</verse>"),
       "$$$ Sir 26:19\r\na\r\n$$$ Ge 1:31\r\nb\r\n",
       " Sir 26:19-27 is a bridge of verses; its text stands under Sir 26:19.\r\n"
       " Ge 1:31-2:1 is a bridge of verses; its text stands under Ge 1:31.\r\n"},
      {"text outside a verse after a chapter starts takes that chapter with verse 0",
       osis("<div type=\"book\" osisID=\"Sir\"><chapter osisID=\"Sir.51\">stray"
            "<verse osisID=\"Sir.51.1\">x</verse> also <verse osisID=\"Sir.51.2\">y</verse>"
            "</chapter></div>"),
       "$$$ Sir 51:1\r\nx\r\n$$$ Sir 51:2\r\ny\r\n",
       " Sir 51:0: text outside a verse was not converted.\r\n"
       " Sir 51:1: text outside a verse was not converted.\r\n"},
      {"a book without a place is warned at the end of its div; a book met twice is written",
       osis("<div type=\"book\" osisID=\"Gen\"><verse osisID=\"Gen.1.1\">a</verse></div>"
            "<div type=\"book\" osisID=\"EpJer\"><verse osisID=\"EpJer.1.1\">b</verse>"
            "<verse osisID=\"EpJer.1.2\">c</verse></div>"
            "<div type=\"book\" osisID=\"Gen\"><verse osisID=\"Gen.1.1\">d</verse></div>"),
       "$$$ Ge 1:1\r\na\r\n$$$ Ge 1:1\r\nd\r\n",
       " Book EpJer has no place in the book table; its 2 verses were not converted.\r\n"},
      {"a verse whose osisID is no verse reference starts nothing",
       osis("<verse osisID=\"Gen.1.1\">a <verse osisID=\"Gen.1\">b</verse> "
            "<verse osisID=\"Gen.x.2\">c</verse></verse>"),
       "$$$ Ge 1:1\r\na b c\r\n", ""},
      {"an empty verse gives its reference line alone",
       osis("<verse osisID=\"Gen.1.1\"> </verse><verse osisID=\"Gen.1.2\">b</verse>"),
       "$$$ Ge 1:1\r\n$$$ Ge 1:2\r\nb\r\n", ""},
  });
}

// Text left out may still be counted: the note in the introduction and the one at the foot make 2
// footnotes, and the cross reference makes 1. The note inside that cross reference adds nothing. A
// canonical title outside a verse is held for the next verse and written in front of its text. If
// the chapter or the book ends first, the title is reported as text outside a verse, as at Hab
// 3:19.
TEST(Osis, TextKeptLeftOutAndItsBlanks) {
  // Holds the start tag alone; each case adds its text and the end tag.
  const std::string verse = "<verse osisID=\"Gen.1.1\">";
  // Blanks at the edges of an added stretch move outside its braces, so " now " becomes {now}
  // between two blanks, and a stretch of blanks alone gets no braces. Other types of transChange
  // get none either. Boundaries of l, p, lb and the like count as a blank, and a run of blanks
  // shrinks to one, so neighbouring boundaries do not add up. A q writes only its marker, and an
  // empty marker writes nothing.
  expectCases({
      {"left out: notes (counted), titles, speakers, headers, introductions, figures, readings",
       osis("<header>h</header><div type=\"book\" osisID=\"Gen\"><div type=\"introduction\">"
            "<p>intro<note>n</note></p></div>" +
            verse + "a<note type=\"crossReference\">x<note>inner</note></note> b" +
            "<title type=\"section\">t</title><speaker>s</speaker><figure>f</figure>" +
            "<rdg>r</rdg> c<note placement=\"foot\">n</note></verse></div>"),
       "$$$ Ge 1:1\r\na b c\r\n", " Notes left out: 2 footnotes, 1 cross reference.\r\n"},
      {"a canonical title in a verse stands where it is, followed by a blank",
       osis(verse + "a<title canonical=\"true\">T</title>b</verse>"), "$$$ Ge 1:1\r\naT b\r\n", ""},
      {"a canonical title outside a verse goes in front of the next verse",
       osis("<chapter osisID=\"Ps.3\"/><title canonical=\"true\">A <note>n</note>Psalm</title>"
            "<verse osisID=\"Ps.3.1\">x</verse>"),
       "$$$ Ps 3:1\r\nA Psalm x\r\n", " Notes left out: 1 footnote.\r\n"},
      {"without chapter elements, the verse that starts a chapter takes the title in front",
       osis("<div type=\"book\" osisID=\"Ps\"><title canonical=\"true\">Of two</title>"
            "<verse osisID=\"Ps.2.1\">a</verse><title canonical=\"true\">Of three</title>"
            "<verse osisID=\"Ps.3.1\">b</verse><verse osisID=\"Ps.3.2\">c</verse></div>"),
       "$$$ Ps 2:1\r\nOf two a\r\n$$$ Ps 3:1\r\nOf three b\r\n$$$ Ps 3:2\r\nc\r\n", ""},
      {"a title that no verse of its chapter follows is text outside a verse",
       osis("<div type=\"book\" osisID=\"Hab\"><chapter osisID=\"Hab.3\"/>"
            "<verse osisID=\"Hab.3.19\">a</verse><title canonical=\"true\">For the music"
            "</title></div><div type=\"book\" osisID=\"Ps\"><chapter osisID=\"Ps.3\"/>"
            "<verse osisID=\"Ps.3.1\">b</verse><title canonical=\"true\">t</title>"
            "<chapter osisID=\"Ps.4\"/><verse osisID=\"Ps.4.1\">c</verse></div>"),
       "$$$ Hab 3:19\r\na\r\n$$$ Ps 3:1\r\nb\r\n$$$ Ps 4:1\r\nc\r\n",
       " Hab 3:19: text outside a verse was not converted.\r\n"
       " Ps 3:1: text outside a verse was not converted.\r\n"},
      {"an added stretch in braces, its blanks outside; an empty one writes nothing",
       osis(verse + "a<transChange type=\"added\"> now </transChange>is" +
            "<transChange type=\"added\"> </transChange> <transChange type=\"amplified\">" +
            "so</transChange></verse>"),
       "$$$ Ge 1:1\r\na {now} is so\r\n", ""},
      {"l, lg, p, lb, list, item and div boundaries are blanks; q boundaries nothing",
       osis(verse + "<lg><l>a</l><l>b</l></lg>c<lb/>d<list><item>e</item></list>f<p>g</p>" +
            "<q>h</q>i</verse>"),
       "$$$ Ge 1:1\r\na b c d e f g hi\r\n", ""},
      {"a quotation's marker at its start and end; a milestone's own",
       osis(verse + "<q marker=\"'\">a</q> <q marker=\"\">b</q> " +
            "<q sID=\"q\" marker=\"&#171;\"/>c<q eID=\"q\" marker=\"&#187;\"/></verse>"),
       "$$$ Ge 1:1\r\n'a' b \xc2\xab"
       "c\xc2\xbb\r\n",
       ""},
      {"other elements keep their text; entities and character references are decoded",
       osis(verse + "<w lemma=\"H430\">God</w> <divineName>Lord</divineName> &amp; &lt;&#x263A;" +
            "<![CDATA[<i>]]></verse>"),
       "$$$ Ge 1:1\r\nGod Lord & <\xe2\x98\xba<i>\r\n", ""},
      {"runs of blanks, tabs and line ends are one blank; none at a verse's ends",
       osis(verse + " \n a \t\r\n b\n</verse>"), "$$$ Ge 1:1\r\na b\r\n", ""},
  });
}

// The output is UTF-8 whatever the source declares: the single byte E9 becomes C3 A9. In the
// DOCTYPE case only the entity defined inside the document gives text. The other two leave
// nothing, where reading the files that convert() lays out would have put SECRET or "read" into
// the verse.
TEST(Osis, EncodingsMarksAndDeclarations) {
  expectCases({
      {"ISO-8859-1 as declared, written as UTF-8",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
           osis("<verse osisID=\"Gen.1.1\">caf\xe9</verse>"),
       "$$$ Ge 1:1\r\ncaf\xc3\xa9\r\n", ""},
      {"a UTF-8 byte order mark is dropped",
       "\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
           osis("<verse osisID=\"Gen.1.1\">a</verse>"),
       "$$$ Ge 1:1\r\na\r\n", ""},
      {"a DOCTYPE is passed over; no external DTD or entity is read",
       "<!DOCTYPE osis SYSTEM \"osis.dtd\" [<!ENTITY ext SYSTEM \"secret.txt\">"
       "<!ENTITY own \"kept\">]>" +
           osis("<verse osisID=\"Gen.1.1\">a&ext;&own;&dtd;</verse>"),
       "$$$ Ge 1:1\r\nakept\r\n", ""},
  });
}

TEST(Osis, RefusedDocumentsLeaveNothingAndAnEarlierExpFileStands) {
  // The length is given because every second byte is zero: 7 characters make 14 bytes. There is no
  // byte order mark here, so one refusal below adds it and the other shows that UTF-16 is
  // recognised without it.
  const std::string utf16 = std::string("<\0o\0s\0i\0s\0/\0>\0", 14);
  struct Refusal {
    const char* name;
    std::string document;
    std::string line;
  } refusals[] = {
      {"T.osis", osis("<verse osisID=\"Gen.1.1\">a</p></verse>"),
       "T.osis, line 1: not well-formed XML (mismatched tag)."},
      {"T.xml", "<osis>\n<verse osisID=\"Gen.1.1\">a</verse>\n",
       "T.xml, line 3: not well-formed XML (no element found)."},
      {"T.OSIS", "", "T.OSIS, line 1: not well-formed XML (no element found)."},
      {"T.osis", osis("<p>no verse here</p>"), "T.osis holds no OSIS verse; it is no OSIS text."},
      {"T.osis", "\xff\xfe" + utf16, "T.osis is UTF-16 text; save it as UTF-8."},
      {"T.osis", utf16, "T.osis is UTF-16 text; save it as UTF-8."},
  };
  for (const Refusal& r : refusals) {
    test::TempDir dir;
    dir.addReferenceFiles();
    dir.write(r.name, r.document);
    const std::string stem = std::string(r.name).substr(0, 2);
    // Stands in for the result of an earlier run, which a refused document must not overwrite or
    // remove.
    dir.write(stem + "exp", "earlier\r\n");
    const test::BatchResult run = test::runBatchCommand({"convert", r.name});
    EXPECT_EQ(run.status, 1) << r.line;
    EXPECT_NE(run.err.find(r.line), std::string::npos) << r.line << "\n" << run.err;
    EXPECT_EQ(dir.read(stem + "exp"), "earlier\r\n") << r.line;
    // Looks for the log in both cases of the extension, since the names in the table differ in
    // theirs.
    EXPECT_FALSE(dir.exists(stem + "log") || dir.exists(stem + "LOG")) << r.line;
  }
}

// The joined text follows the book table and not the order of the sources: Le comes first in
// B.usfm, yet Ge and Ex are written before it.
TEST(Osis, JoinedWithUsfmTheBooksOfADocumentTakeTheirPlacesInTheTable) {
  test::TempDir dir;
  dir.addReferenceFiles();
  dir.write("A.osis", osis("<div type=\"book\" osisID=\"Exod\"><verse osisID=\"Exod.1.1\">e</verse>"
                           "</div><div type=\"book\" osisID=\"Gen\"><verse osisID=\"Gen.1.1\">g"
                           "</verse></div>"));
  dir.write("B.usfm", "\\id LEV\n\\c 1\n\\v 1 l\n\\id GEN\n\\c 1\n\\v 1 first\n");
  // The order of the arguments decides which source keeps a book that occurs twice. B.usfm is
  // named first, so its Genesis with the text "first" stays and the one in A.osis is left out.
  const test::BatchResult run =
      test::runBatchCommand({"convert", "--into", "ALL.EXP", "B.usfm", "A.osis"});
  // A book left out as a repeat is only logged; the run still ends with status 0.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.read("ALL.EXP"), "$$$ Ge 1:1\r\nfirst\r\n$$$ Ex 1:1\r\ne\r\n$$$ Le 1:1\r\nl\r\n");
  EXPECT_NE(dir.read("ALL.LOG").find(" Book Ge again in A.osis; left out (first in B.usfm).\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace kelvoran
