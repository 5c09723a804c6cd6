// The command line as one table: every command and option, each form of a value, and every
// usage error with the exit status it gives.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kelvoran {
namespace {

// The parsed command line as one comparable line.
std::string describe(const ParsedCommandLine& parsed) {
  // A failed parse is reduced to its message, and nothing else it may have filled in is shown. A
  // row that expects an error therefore pins only the text, while the prefix keeps it from being
  // mistaken for a described command.
  if (!parsed.error.empty()) return "error: " + parsed.error;
  const CommandLine& line = parsed.line;
  // The fields are written in the order of the statements below, not as they were typed. That is
  // why "--data /d texts" and "texts --data=/d" can both expect "interactive data=/d dir=texts".
  // Moving a statement changes the text that rows with several options must expect.
  std::ostringstream out;
  // Indexed by the numeric value of the command, so the words must stand in the order of the
  // enumerators. A command inserted in the middle would shift the later names, and one added at
  // the end without a word here would read past the array.
  const char* names[] = {"interactive", "convert", "check", "help", "version", "verify", "proof"};
  out << names[static_cast<int>(line.command)];
  // Optional values are written only when present, so an option that was not given shows as a
  // missing word. A value that turned up unasked would break the comparison just as a lost one
  // would.
  if (line.dataDir) out << " data=" << *line.dataDir;
  if (line.startDir) out << " dir=" << *line.startDir;
  // This is the option, not the command: "convert --check a.txt" gives "convert check [a.txt]",
  // whereas the check command puts the same word first on the line.
  if (line.check) out << " check";
  if (line.strict) out << " strict";
  if (line.verify) out << " verify";
  if (line.replace) out << " replace";
  // There is no default branch, so a compiler that warns about unhandled enumerators can point
  // here when a new kind is added. Without a branch of its own, such a kind would be described as
  // if no books had been chosen.
  switch (line.books.kind) {
    case BookChoice::Kind::None:
      break;
    case BookChoice::Kind::Letter:
      // The letter is printed as the parser stored it. The row that passes "o" expects "books=O",
      // which pins the change to upper case.
      out << " books=" << line.books.letter;
      break;
    case BookChoice::Kind::Single:
      // Only the first number is written for a single book. It comes out in decimal whatever way
      // it was typed, so "$1F" is expected as 31.
      out << " books=" << line.books.first;
      break;
    case BookChoice::Kind::Range:
      // Two dots separate the ends because a number may itself be negative: "-3-5" has to be read
      // as -3 up to 5 and appears as "-3..5", where a hyphen would leave the split unclear.
      out << " books=" << line.books.first << ".." << line.books.last;
      break;
  }
  // Three states are kept apart: not given writes nothing, and a given answer writes yes or no.
  // The outer test asks whether there is a value and the inner one reads it. Folding them into one
  // would make "--apocrypha=no" look like an option left out.
  if (line.apocrypha) out << " apocrypha=" << (*line.apocrypha ? "yes" : "no");
  if (line.table) out << " table=" << *line.table;
  if (line.which) out << " which";
  if (line.into) out << " into=" << *line.into;
  if (line.accepted) out << " accepted=" << *line.accepted;
  if (line.writeAccepted) out << " write-accepted=" << *line.writeAccepted;
  // The brackets show where each name begins and ends and set files apart from option words, so
  // "convert - x.txt" must give "[-] [x.txt]". The names keep the order of the list, which the
  // rows thereby check too.
  for (const std::string& file : line.files) out << " [" << file << "]";
  return out.str();
}

// Each row is parsed once, and its description and exit status are both compared. The files and
// directories named are not created here, so the rows concern the words alone. Some rows differ
// only in order: with "--bogus-later" before "--help" the unknown option is reported, with
// "--help" first the result is help.
TEST(CommandLine, EveryFormAndEveryUsageError) {
  struct Case {
    // The words after the program's name, already split as a shell would hand them over. An empty
    // list stands for a start without arguments.
    std::vector<std::string> words;
    // Must match the output of describe() to the character, including the order of its fields. For
    // a usage error it is "error: " followed by the whole message.
    std::string expected;
    int status;  // -1: the program or the batch runs
  } cases[] = {
      // The interactive program.
      {{}, "interactive", -1},
      {{"texts"}, "interactive dir=texts", -1},
      {{"./convert"}, "interactive dir=./convert", -1},
      {{"--data", "/d", "texts"}, "interactive data=/d dir=texts", -1},
      {{"texts", "--data=/d"}, "interactive data=/d dir=texts", -1},
      {{"--", "--odd"}, "interactive dir=--odd", -1},
      {{"a", "b"}, "error: unexpected argument 'b' after the directory", 2},
      {{"--check"}, "error: --check is no option of the interactive program", 2},
      // Help and version, wherever they stand.
      {{"--help"}, "help", 0},
      {{"-h"}, "help", 0},
      {{"convert", "--bogus-later", "--help"}, "error: unknown option '--bogus-later'", 2},
      {{"convert", "--help", "--bogus-later"}, "help", 0},
      {{"--version"}, "version", 0},
      {{"-V"}, "version", 0},
      // convert and its options, before or after the command, both forms of a value.
      {{"convert", "GEN.TXT"}, "convert [GEN.TXT]", -1},
      {{"convert", "--check", "a.txt", "b.LIS", "c.rtf"},
       "convert check [a.txt] [b.LIS] [c.rtf]",
       -1},
      {{"--data", "/d", "convert", "x.txt"}, "convert data=/d [x.txt]", -1},
      {{"convert", "--data=/d", "x.txt"}, "convert data=/d [x.txt]", -1},
      {{"--check", "convert", "x.txt"}, "convert check [x.txt]", -1},
      {{"convert", "--books", "o", "x.txt"}, "convert books=O [x.txt]", -1},
      {{"convert", "--books=W", "x.txt"}, "convert books=W [x.txt]", -1},
      {{"convert", "--books", "7", "x.txt"}, "convert books=7 [x.txt]", -1},
      {{"convert", "--books", "$1F", "x.txt"}, "convert books=31 [x.txt]", -1},
      {{"convert", "--books", "99", "x.txt"}, "convert books=99 [x.txt]", -1},
      {{"convert", "--books", "30-60", "x.txt"}, "convert books=30..60 [x.txt]", -1},
      {{"convert", "--books", "-3-5", "x.txt"}, "convert books=-3..5 [x.txt]", -1},
      {{"convert", "--books", "1-83", "--apocrypha", "yes", "x.txt"},
       "convert books=1..83 apocrypha=yes [x.txt]",
       -1},
      {{"convert", "--apocrypha=no", "x.txt"}, "convert apocrypha=no [x.txt]", -1},
      {{"convert", "--table", "mine", "x.txt"}, "convert table=mine [x.txt]", -1},
      {{"convert", "--", "--odd.txt"}, "convert [--odd.txt]", -1},
      {{"convert", "-", "x.txt"}, "convert [-] [x.txt]", -1},
      {{"convert", "--strict", "--verify", "--replace", "x.txt"},
       "convert strict verify replace [x.txt]",
       -1},
      // A name of no job's kind is that FILE's failure when the batch runs, not a usage error.
      {{"convert", "FOOTXT", "a.doc"}, "convert [FOOTXT] [a.doc]", -1},
      // check.
      {{"check", "GEN.EXP", "b.exp"}, "check [GEN.EXP] [b.exp]", -1},
      {{"--data", "/d", "check", "GEN.EXP"}, "check data=/d [GEN.EXP]", -1},
      {{"check", "--strict", "GEN.EXP"}, "check strict [GEN.EXP]", -1},
      {{"check", "GEN.SAV"}, "error: GEN.SAV is no EXP file", 2},
      {{"check", "GENEXP"}, "error: GENEXP is no EXP file", 2},
      {{"check", "--verify", "a.exp"}, "error: --verify is no option of check", 2},
      {{"check", "--replace", "a.exp"}, "error: --replace is no option of check", 2},
      // verify.
      {{"verify", "GEN.EXP", "b.exp"}, "verify [GEN.EXP] [b.exp]", -1},
      {{"--data=/d", "verify", "--table", "mine", "GEN.EXP"},
       "verify data=/d table=mine [GEN.EXP]",
       -1},
      {{"--table=12345678", "verify", "GEN.EXP"}, "verify table=12345678 [GEN.EXP]", -1},
      {{"./verify"}, "interactive dir=./verify", -1},
      // proof.
      {{"proof", "GEN.EXP", "b.exp"}, "proof [GEN.EXP] [b.exp]", -1},
      {{"--data=/d", "proof", "--accepted", "ok.txt", "--write-accepted=new.txt", "GEN.EXP"},
       "proof data=/d accepted=ok.txt write-accepted=new.txt [GEN.EXP]",
       -1},
      {{"proof"}, "error: proof needs at least one FILE", 2},
      {{"proof", "GEN.TXT"},
       "error: GEN.TXT is no EXP file: convert it with 'kelvoran convert'",
       2},
      {{"proof", "--accepted="}, "error: --accepted needs a value", 2},
      {{"proof", "--table", "t", "a.exp"}, "error: --table is no option of proof", 2},
      {{"verify", "--accepted", "ok.txt", "a.exp"}, "error: --accepted is no option of verify", 2},
      {{"check", "--write-accepted", "n.txt", "a.exp"},
       "error: --write-accepted is no option of check",
       2},
      // verify reads any file but a source as an EXP file.
      {{"verify", "GEN.SAV", "NOTES", "a.doc"}, "verify [GEN.SAV] [NOTES] [a.doc]", -1},
      {{"verify", "gen.lis"},
       "error: gen.lis is no EXP file: convert it with 'kelvoran convert'",
       2},
      {{"verify", "--strict", "a.exp"}, "error: --strict is no option of verify", 2},
      // Usage errors.
      {{"--bogus"}, "error: unknown option '--bogus'", 2},
      {{"-x"}, "error: unknown option '-x'", 2},
      {{"convert"}, "error: convert needs at least one FILE", 2},
      {{"check"}, "error: check needs at least one FILE", 2},
      {{"convert", "--check"}, "error: convert needs at least one FILE", 2},
      {{"--data"}, "error: --data needs a value", 2},
      {{"--data="}, "error: --data needs a value", 2},
      {{"convert", "--check=yes", "x.txt"}, "error: --check takes no value", 2},
      {{"convert", "--check", "--check", "x.txt"}, "error: --check is given twice", 2},
      {{"convert", "--books", "S", "x.txt"},
       "error: --books takes O, N, A, W, X, a book number or a range such as 30-60, not 'S'",
       2},
      {{"convert", "--books", "30-", "x.txt"},
       "error: --books takes O, N, A, W, X, a book number or a range such as 30-60, not '30-'",
       2},
      {{"convert", "--books", "1-2-3", "x.txt"},
       "error: --books takes O, N, A, W, X, a book number or a range such as 30-60, not '1-2-3'",
       2},
      {{"convert", "--apocrypha", "maybe", "x.txt"},
       "error: --apocrypha takes yes or no, not 'maybe'",
       2},
      {{"convert", "--books", "O", "--table", "t", "x.txt"},
       "error: --books and --table exclude each other",
       2},
      // --into joins published texts, which take no book range or table.
      {{"convert", "--into", "ALL.EXP", "a.usfm", "b.SFM"},
       "convert into=ALL.EXP [a.usfm] [b.SFM]",
       -1},
      {{"convert", "--into=ALL.EXP", "--table", "t", "a.usfm"},
       "error: --into joins USFM and OSIS texts, which take neither --books nor --table",
       2},
      {{"check", "--into", "ALL.EXP", "a.exp"}, "error: --into is no option of check", 2},
      {{"check", "--check", "a.exp"}, "error: --check is no option of check", 2},
      {{"check", "--books", "O", "a.exp"}, "error: --books is no option of check", 2},
      {{"convert", "GEN.EXP"}, "error: GEN.EXP is an EXP file: check it with 'kelvoran check'", 2},
      {{"convert", "a.txt", "b.exp"},
       "error: b.exp is an EXP file: check it with 'kelvoran check'",
       2},
      {{"check", "GEN.TXT"},
       "error: GEN.TXT is no EXP file: convert it with 'kelvoran convert'",
       2},
      {{"verify"}, "error: verify needs at least one FILE", 2},
      {{"verify", "--table", "GEN.EXP"}, "error: verify needs at least one FILE", 2},
      {{"verify", "GEN.TXT"},
       "error: GEN.TXT is no EXP file: convert it with 'kelvoran convert'",
       2},
      {{"verify", "--check", "a.exp"}, "error: --check is no option of verify", 2},
      {{"verify", "--books", "O", "a.exp"}, "error: --books is no option of verify", 2},
      {{"verify", "--apocrypha=no", "a.exp"}, "error: --apocrypha is no option of verify", 2},
      {{"verify", "--table", "123456789", "a.exp"},
       "error: --table takes a table name of 1 to 8 characters without a directory, not "
       "'123456789'",
       2},
      // The shipped versifications' longer names, in any case; --which.
      {{"verify", "--table", "synodalprot", "a.exp"}, "verify table=synodalprot [a.exp]", -1},
      {{"verify", "--table", "Catholic22", "a.exp"},
       "error: --table takes a table name of 1 to 8 characters without a directory, not "
       "'Catholic22'",
       2},
      {{"verify", "--which", "a.exp", "b.exp"}, "verify which [a.exp] [b.exp]", -1},
      {{"verify", "--which=yes", "a.exp"}, "error: --which takes no value", 2},
      {{"verify", "--which", "--table", "KJV", "a.exp"},
       "error: --which and --table exclude each other",
       2},
      {{"convert", "--which", "x.txt"}, "error: --which is no option of convert", 2},
      {{"--data", "/d", "--help"}, "help data=/d", 0},
      {{"verify", "--table", "../t", "a.exp"},
       "error: --table takes a table name of 1 to 8 characters without a directory, not '../t'",
       2},
      {{"verify", "--table="}, "error: --table needs a value", 2},
      {{"check", "--table", "t", "a.exp"}, "error: --table is no option of check", 2},
      {{"convert", "a.txt", "--check"},
       "error: '--check' after a FILE: options stand before the first FILE",
       2},
      {{"convert", "a\x1b.exp"},
       "error: a\\x1b.exp is an EXP file: check it with 'kelvoran check'",
       2},
  };
  // The checks in the loop are EXPECT and not ASSERT, so a failing row does not hide the results
  // of those after it.
  for (const Case& c : cases) {
    // Rebuilds the command line for the failure message, since the row has no name of its own.
    // Each word brings its leading space, so it joins directly onto "kelvoran", and a row without
    // words prints the program's name alone. Words are not quoted, so one holding a space would
    // look like two.
    std::string shown;
    for (const std::string& word : c.words) shown += " " + word;
    const ParsedCommandLine parsed = parseCommandLine(c.words);
    EXPECT_EQ(describe(parsed), c.expected) << "kelvoran" << shown;
    // An empty status means that the run goes ahead, and value_or turns it into the -1 used in the
    // table. The table's other values are 0 for help and version and 2 for usage errors.
    EXPECT_EQ(statusWithoutRun(parsed).value_or(-1), c.status) << "kelvoran" << shown;
  }
}

// A lone word that is no command is parsed as the starting directory, as the "texts" row above
// shows, so a mistyped command gets through the parse without an error. This message is where the
// user learns what the commands are.
TEST(CommandLine, AWordThatIsNoDirectoryNamesTheCommands) {
  EXPECT_EQ(noSuchDirectoryText("conver"),
            "conver: no such directory (the commands are convert, check, verify and proof; see "
            "kelvoran --help)");
  // The input ends in one escape byte, while the expected text holds a backslash, an x and two
  // digits, so the control character does not reach the terminal raw. In such literals a \x escape
  // takes in every hexadecimal digit that follows: a name going on with a letter from a to f would
  // need the string split there.
  EXPECT_EQ(noSuchDirectoryText("a\x1b"),
            "a\\x1b: no such directory (the commands are convert, check, verify and proof; see "
            "kelvoran --help)");
}

}  // namespace
}  // namespace kelvoran
