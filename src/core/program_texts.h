// The program's own texts beyond the message table: what it says about failed jobs, texts it
// cannot read, and (on the command line) what it did. English, and all in this one place; the
// message table keeps the numbered texts users may replace. The composed texts hold names as
// bytes: the screen draws them as names, lines outside the screen escape them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/io_error.h"

namespace kelvoran::texts {

// The second row after a failed file operation inside a job, before message 3.
inline constexpr std::string_view kUnfinishedFilesStand =
    " Files the job had not finished are as they were.";

// A job that failed after its new EXP file took its name says what stands. On the command line,
// before kLogNotWritten and the reason: "checked and replaced (backup <sav>)" for a check job,
// "wrote <exp>" for a conversion, with ", checked (backup <sav>)" after a check; an empty sav
// stands for a backup that was not made ("(no backup)"). In the grid, the row after the reason.
std::string replacedBeforeFailureText(bool checkJob, bool checked, std::string_view exp,
                                      std::string_view sav);
inline constexpr std::string_view kLogNotWritten = "; LOG not written: ";
// " The new <exp> stands (backup <sav>); the log is as it was."
std::string replacedBeforeFailureRow(std::string_view exp, std::string_view sav);

// "Runtime error N: <system text>", then " (<detail>)" when the error names a file or an
// operation: the fatal report that ends the program.
std::string runtimeErrorText(const FatalIoError& error);
// The fatal report as a line for standard error: its names' bytes escaped (escapeForOutput), so
// that no name can move the cursor or retitle the user's terminal.
std::string fatalReportLine(const FatalIoError& error);
// The same with the file's directory left out: the first row of a failed job's notice, and the
// command line's line for a failed job.
std::string runtimeErrorRow(const FatalIoError& error);
// " Cannot open <name>: <system text>." for a job's source that cannot be opened.
std::string cannotOpenText(std::string_view name, int code);
// " <system text>." under message 42 when the EXP file cannot be made.
std::string refusalReasonText(int code);
// The second row of the notice on a table file without a record, after message 9, its name
// and ".".
inline constexpr std::string_view kTableNamesNoBook = " It names no book.";
inline constexpr std::string_view kTableGivesNoVerseCount = " It gives no verse count.";
// The notices on a text of messages.txt or orphd.str that is cut or refused, each followed by
// the line's number and, on the next row, kPressAnyKey (message 3 may be the text at fault).
inline constexpr std::string_view kMessageTooLongInLine =
    " Message (messages.txt) too long in line ";
inline constexpr std::string_view kStringTooLongInLine = " String (orphd.str) too long in line ";
inline constexpr std::string_view kStringRefusedInLine = " String (orphd.str) refused in line ";
// " Book table <name>: only the first <limit> books are used."
std::string bookTableCutText(std::string_view name, int32_t limit);
// " Not checked: the text ends at a Ctrl-Z in line <line>."
std::string notCheckedAtCtrlZText(int64_t line);
// " The source text ends at a Ctrl-Z in line <line>; the rest was not converted.", with the
// source's name behind "text" when one is given (a list's sources).
std::string sourceEndsAtCtrlZText(int64_t line, std::string_view name = {});

// The OSIS reader's refusals, each followed by message 3: " NAME, line N: not well-formed XML
// (<the parser's text>)." and " NAME holds no OSIS verse; it is no OSIS text.".
std::string notWellFormedXmlText(std::string_view name, int64_t line, std::string_view reason);
inline constexpr std::string_view kNoOsisVerse = " holds no OSIS verse; it is no OSIS text.";

// A source that is a FIFO, a device or a socket is never read (a FIFO would block): this
// follows a blank and the file's name, before message 3.
inline constexpr std::string_view kNotRegularFile = " is not a regular file.";
// A source or EXP file saved as UTF-16 is neither converted nor checked: this follows a blank and
// the file's name, in the notice before message 3 and in a list job's log.
inline constexpr std::string_view kIsUtf16Text = " is UTF-16 text; save it as UTF-8.";

// The question before a conversion replaces an EXP file that another source beside it may have
// made: " <EXP> may have been made from <other source>. Replace it? (Y/N) ".
inline constexpr std::string_view kMayHaveBeenMadeFrom = " may have been made from ";
inline constexpr std::string_view kReplaceQuestion = ". Replace it? (Y/N) ";

// A count and its noun in the number it calls for: "1 warning", "2 warnings".
std::string countText(int64_t count, std::string_view one, std::string_view many);

// The missing-file screen: which reference file is missing, where it was looked for, and where
// to read more. kPressAnyKey ends it, and the table loaders' notices as well.
inline constexpr std::string_view kMessagesMissing =
    " The file messages.txt is missing in the program directory";
inline constexpr std::string_view kSubstitutionsMissing =
    " The file orphd.str is missing in the program directory";
inline constexpr std::string_view kPressAnyKey = " Press any key";
inline constexpr std::string_view kLookedForInStart = " It was looked for in the start directory";
inline constexpr std::string_view kAndIn = " and in ";
inline constexpr std::string_view kLookedForIn = " It was looked for in ";
inline constexpr std::string_view kOnly = " only.";
inline constexpr std::string_view kMissingHelpPointer =
    " Run kelvoran --help to see where the reference files belong.";

// The command line's notices about a file, after "FILE: " on standard error.
inline constexpr std::string_view kBooksNeeded =
    "a layout #2 text: say which books it holds with --books or --table";
inline constexpr std::string_view kApocryphaNeeded =
    "the range takes in books 40 to 56: say --apocrypha yes or --apocrypha no";
inline constexpr std::string_view kTableNameNotTyped =
    "the table name has a character that cannot be typed in the dialog";
inline constexpr std::string_view kCannotOpen = "cannot open: ";
// "not a file Kelvoran converts (TXT, LIS, RTF)", the kinds there are named.
std::string notConvertibleText(std::string_view extensions);
// "<EXP> may have been made from <other source>; not replaced (--replace replaces it)"
inline constexpr std::string_view kNotReplaced = "; not replaced (--replace replaces it)";
inline constexpr std::string_view kCannotVerify = "not verified: ";
inline constexpr std::string_view kUnanswered = "stopped at a question the options do not answer: ";
// What stands behind kUnanswered when a dialog asks again and again.
inline constexpr std::string_view kAskedWithoutEnd = "a question asked without end";
inline constexpr std::string_view kSameJobFiles = "writes the same EXP and LOG files as ";

// The command line's report of a job, on standard output.
inline constexpr std::string_view kWrote = "wrote ";
inline constexpr std::string_view kAnd = " and ";
inline constexpr std::string_view kChecked = "; checked: ";
inline constexpr std::string_view kWarning = "warning";
inline constexpr std::string_view kWarnings = "warnings";
inline constexpr std::string_view kChange = "change";
inline constexpr std::string_view kChanges = "changes";
inline constexpr std::string_view kBackup = ", backup ";
inline constexpr std::string_view kNotChecked = "; not checked";
// --into: "ALL.EXP: wrote ALL.EXP and ALL.LOG from 83 files, 10 warnings".
inline constexpr std::string_view kFromFiles = " from ";
inline constexpr std::string_view kFile = "file";
inline constexpr std::string_view kFiles = "files";
inline constexpr std::string_view kIntoSources = "--into joins USFM and OSIS texts only";
inline constexpr std::string_view kVerified = "; verified: ";
inline constexpr std::string_view kComplete = "complete";
inline constexpr std::string_view kFinding = "finding";
inline constexpr std::string_view kFindings = "findings";
inline constexpr std::string_view kNotVerified = "; not verified";

// The command line itself.
inline constexpr std::string_view kProgramName = "kelvoran";
// The farewell screen's lines after its messages, the version line between them and the last:
// kVersionLabel with the version number behind it.
inline constexpr std::string_view kFarewellPurpose =
    " Kelvoran prepares Bible texts for Bible software: convert, check, view.";
inline constexpr std::string_view kFarewellDedication =
    " Written for the people who type, scan and proofread the texts.";
inline constexpr std::string_view kVersionLabel = " Version number: V";
inline constexpr std::string_view kFarewellLast = " und tschuess...";
inline constexpr std::string_view kTryHelp = "Try 'kelvoran --help'.";
inline constexpr std::string_view kNeedsTerminal =
    " kelvoran: the interactive program needs a terminal; see kelvoran --help";
inline constexpr std::string_view kNoDirectory = " is no directory that can be entered";

// The command line's usage errors, each followed on its line by "Try 'kelvoran --help'.".
inline constexpr std::string_view kInteractiveProgram = "the interactive program";
inline constexpr std::string_view kBadBooksValue =
    "--books takes O, N, A, W, X, a book number or a range such as 30-60, not ";
inline constexpr std::string_view kBadApocryphaValue = "--apocrypha takes yes or no, not ";
inline constexpr std::string_view kOptionAfterFile =
    " after a FILE: options stand before the first FILE";
inline constexpr std::string_view kUnexpectedArgument = "unexpected argument ";
inline constexpr std::string_view kAfterTheDirectory = " after the directory";
inline constexpr std::string_view kUnknownOption = "unknown option ";
inline constexpr std::string_view kGivenTwice = " is given twice";
inline constexpr std::string_view kTakesNoValue = " takes no value";
inline constexpr std::string_view kNeedsAValue = " needs a value";
inline constexpr std::string_view kNoOptionOf = " is no option of ";
inline constexpr std::string_view kBooksAndTable = "--books and --table exclude each other";
inline constexpr std::string_view kIntoTakesNoTable =
    "--into joins USFM and OSIS texts, which take neither --books nor --table";
inline constexpr std::string_view kWhichAndTable = "--which and --table exclude each other";
inline constexpr std::string_view kBadTableName =
    "--table takes a table name of 1 to 8 characters without a directory, not ";
inline constexpr std::string_view kNeedsAFile = " needs at least one FILE";
inline constexpr std::string_view kIsAnExpFile = " is an EXP file: check it with 'kelvoran check'";
inline constexpr std::string_view kIsNoExpFile = " is no EXP file";
inline constexpr std::string_view kConvertIt = ": convert it with 'kelvoran convert'";
// "WORD: no such directory (the commands are convert, check, verify and proof; see kelvoran
// --help)"
inline constexpr std::string_view kNoSuchDirectory = ": no such directory (the commands are ";
inline constexpr std::string_view kLastListSeparator = " and ";
inline constexpr std::string_view kSeeHelpClose = "; see kelvoran --help)";

// The help up to the line on where the versifications were found; helpText puts the
// installation's data directory in place of @DATA@.
inline constexpr std::string_view kHelp = R"(Usage:
  kelvoran [--data DIR] [DIR]
  kelvoran [--data DIR] convert [--check] [--verify] [--strict] [--replace]
           [--books CHOICE] [--apocrypha yes|no] [--table NAME] FILE...
  kelvoran [--data DIR] convert [--check] [--verify] [--strict]
           --into OUT.EXP FILE...
  kelvoran [--data DIR] check [--strict] FILE...
  kelvoran [--data DIR] verify [--table NAME | --which] FILE...
  kelvoran [--data DIR] proof [--accepted FILE] [--write-accepted FILE] EXPFILE...
  kelvoran --help | -h | --version | -V

Kelvoran turns Bible texts into EXP files (verse-marked text in which every
verse begins with a reference line such as "$$$ Ge 1:1") and checks EXP files.
Every job leaves a job log (LOG) beside its source; a checked EXP file keeps
its earlier text as a backup (SAV).

Commands:
  (none) [DIR]     the interactive program (a terminal of 80x25, keyboard
                   only), started in DIR or in the current directory
  convert FILE...  convert TXT, LIS, RTF, USFM (USFM, SFM) and OSIS (OSIS,
                   XML) files as Enter does in the grid (the kind is told by
                   the extension behind the last point), e.g. kelvoran
                   convert web.osis
  check FILE...    check and repair EXP files
  verify FILE...   report the verses of EXP files that are missing, repeated,
                   out of order, beyond the tables or without text (nothing
                   is written); any file but a source is read as an EXP file
  proof EXPFILE... proofread EXP files: words typed twice, brackets and
                   quotation marks not closed or closed by the wrong mark,
                   blanks around punctuation, lower case after a full stop,
                   unusual characters; one line a finding, "FILE:LINE: REF:
                   message"; any file but a source is read as an EXP file

Options stand before the first FILE, as --option VALUE or --option=VALUE;
"--" ends them.
  --data DIR          take the four reference files from DIR and nowhere else
  --into OUT.EXP      convert: join the USFM and OSIS FILEs into the one EXP
                      file OUT.EXP (its log OUT.LOG), the books in the order
                      of the book table, e.g. kelvoran convert --into WEB.EXP
                      /usr/share/bibledit/demo/*.usfm
  --check             convert: run the check pass on each new EXP file (RTF
                      jobs ask no such question and are not checked)
  --verify            convert: verify each new EXP file as verify does (after
                      the check pass); RTF jobs are not verified
  --strict            convert, check: a job that wrote a warning, or whose
                      verified EXP file has a finding, gives status 1
  --replace           convert: replace an EXP file that another source of the
                      same name beside FILE may have made (without it, such a
                      job is not run)
  --books CHOICE      convert, layout #2 texts: the books the text holds:
                      O Old Testament 1-39, N New Testament 57-83,
                      A apocrypha 40-56, W OT and NT without the apocrypha,
                      X all 83, a book number (7), or a range (30-60)
  --apocrypha yes|no  a range that takes in books 40 to 56: with them or not
  --table NAME        convert, layout #2 texts: the user tables NAME.tob and
                      NAME.tov in the text's directory; verify: compare with
                      NAME.tob and NAME.tov in each FILE's directory instead
                      of the standard tables. Where the directory has no
                      NAME.tob, NAME is a shipped versification (below)
  --which             verify: compare each FILE with the standard tables and
                      every shipped versification and name the three that
                      fit best (fewest findings); nothing else is reported
  --accepted FILE     proof: leave out the findings FILE names, one a line as
                      REF<TAB>KEY<TAB>DETAIL (REF * for every verse, # starts
                      a comment line); KEYs: repeated-word, pair, quote-nesting,
                      quote-level, quote-mismatch, quote-stray, quote-unclosed,
                      quote-apostrophe, punct-space-before,
                      punct-no-space-after, punct-double, capital, character
  --write-accepted FILE
                      proof: append every finding reported to FILE in that
                      form, as a baseline for the next run
  -h, --help          show this text
  -V, --version       show the version

Reference files (messages.txt, orphd.str, bible.tob, bible.tov):
  With --data DIR only in DIR. Otherwise each file is looked for in the start
  directory first (DIR, or the directory the command was started in), then
  in the installation's data directory:
    @DATA@

Versifications (the numbering systems of the field as table pairs, taken by
--table NAME and the book range menu's user tables, the name in any case):
  Calvin Catholic Catholic2 DarbyFr German KJV KJVA LXX Leningrad Luther MT
  NRSV NRSVA Orthodox Segond Synodal SynodalProt Vulg
  They are looked for in the folder versifications of the data directory
  (DIR with --data DIR).
)";

// The help's end, after the line on where the versifications were found.
inline constexpr std::string_view kHelpEnd = R"(
Each FILE is processed in its own directory: the EXP and LOG files (and the
SAV backup of a check) are written beside it. Reports go to standard output,
one line a job; notices, errors and each warning of a conversion go to
standard error.

Exit status:
  0  every job was done; for verify: no FILE has a finding (with --which:
     every FILE was read)
  1  a job was not done (no EXP file written or replaced, or an asked check
     or verify did not run; with --strict: a warning or a finding), or a
     reference file is missing or faulty; for verify: a FILE has a finding
     or could not be verified; for proof: a finding was reported or a FILE
     could not be read
  2  the command line is faulty (nothing was run), or the interactive
     program has no terminal; for proof: the --accepted file cannot be read
     or holds a faulty line

See the manual page kelvoran(1) for the input formats and examples.
)";
// The usage text with dataDir, as the program looks the reference files up there; an unknown
// directory is said to be so.
std::string helpText(std::string_view dataDir);

}  // namespace kelvoran::texts

namespace kelvoran::texts {

// The verse completeness check's report, in the order its lines come: a finding is
// "FILE:LINE: REF: <text>" (or "FILE:LINE: <text>" where no reference could be read), the other
// lines "FILE: <text>".
inline constexpr std::string_view kOutOfOrderAfter = "out of order, after ";
inline constexpr std::string_view kAgainFirstAtLine = "again, first at line ";
inline constexpr std::string_view kBeyond = "beyond ";
inline constexpr std::string_view kWhichHas = ", which has ";
inline constexpr std::string_view kVerse = "verse";
inline constexpr std::string_view kVerses = "verses";
inline constexpr std::string_view kChapter = "chapter";
inline constexpr std::string_view kChapters = "chapters";
inline constexpr std::string_view kNotInTable = "not in the table";
inline constexpr std::string_view kNoText = "no text";
inline constexpr std::string_view kNotAReference = "not a reference: ";
inline constexpr std::string_view kUnknownBook = "unknown book (";
inline constexpr std::string_view kReference = "reference";
inline constexpr std::string_view kReferences = "references";
inline constexpr std::string_view kMissing = "missing ";
inline constexpr std::string_view kBooksNotInFile = "books not in the file: ";
// Between the first and the last book of a run of books not in the file: "1-7 (Ge to Jud)".
inline constexpr std::string_view kBookRunTo = " to ";
inline constexpr std::string_view kNoReferenceLines = "no reference lines";
// The summary: "R references in B books; findings: O out of order, ..., M missing verses", each
// count's noun in the number the count calls for ("1 reference in 1 book").
inline constexpr std::string_view kSummaryIn = " in ";
inline constexpr std::string_view kBook = "book";
inline constexpr std::string_view kBooks = "books";
inline constexpr std::string_view kSummaryFindings = "; findings: ";
// With a table named: "R references in B books (table NAME); findings: ...".
inline constexpr std::string_view kSummaryTableOpen = " (table ";
inline constexpr std::string_view kSummaryTableClose = ")";
inline constexpr std::string_view kSummaryOutOfOrder = " out of order, ";
inline constexpr std::string_view kSummaryAgain = " again, ";
inline constexpr std::string_view kSummaryBeyond = " beyond the table, ";
inline constexpr std::string_view kSummaryNoText = " no text, ";
inline constexpr std::string_view kUnknownBookCount = "unknown book";
inline constexpr std::string_view kUnknownBooksCount = "unknown books";
inline constexpr std::string_view kNotAReferenceCount = "not a reference";
inline constexpr std::string_view kNotReferencesCount = "not references";
inline constexpr std::string_view kMissingVerse = "missing verse";
inline constexpr std::string_view kMissingVerses = "missing verses";

// The last line of the help: where the shipped versifications were found, or looked for.
inline constexpr std::string_view kVersificationsFoundIn = "  Found in ";
inline constexpr std::string_view kVersificationsNotFound = "  Not found; looked for in ";
inline constexpr std::string_view kNoDataDirectory = "  Not found: no data directory is known.";

// The verify command's line for each FILE with --which: "FILE: best fit NRSVA (3 findings),
// NRSV (217), KJVA = standard (383)".
inline constexpr std::string_view kBestFit = "best fit ";
inline constexpr std::string_view kSameFit = " = ";
inline constexpr std::string_view kStandardTablesName = "standard";
inline constexpr std::string_view kNoVersificationsFolder =
    "the shipped versifications cannot be found: no data directory is known";
inline constexpr std::string_view kVersificationsLookedFor =
    " The shipped versifications were looked for in ";

// The verify command's lines on standard error about a table pair it cannot use, behind
// "FILE: Table \"NAME" as the user-table dialog's other endings are.
inline constexpr std::string_view kTableFaulty = "\": the table has a faulty record.";
inline constexpr std::string_view kTableTooLarge =
    "\": its verses take more than 16 MB of line numbers; it cannot be verified.";

}  // namespace kelvoran::texts

namespace kelvoran::texts {

// The published-text jobs' warning-log lines (USFM, OSIS), each behind a leading blank; REF is a
// book, chapter and verse such as "Ps 119:0".
inline constexpr std::string_view kVerseBeforeChapter = ": a verse before the first chapter.";
inline constexpr std::string_view kOutsideVerse = ": text outside a verse was not converted.";
inline constexpr std::string_view kAddedNotClosed =
    ": \\add is not closed; it was closed at the end of the verse.";
inline constexpr std::string_view kNoteNotClosed =
    ": a note is not closed; it was left out up to the next verse.";
// " Book DAG has no place in the book table; its 530 verses were not converted."
std::string bookWithoutPlaceText(std::string_view name, int32_t verses);
// " Book Ge again in B.usfm; left out (first in A.usfm)."
std::string bookAgainText(std::string_view abbrev, std::string_view file, std::string_view first);
// " Sir 11:15-16 is a bridge of verses; its text stands under Sir 11:15."
std::string bridgeText(std::string_view bridge, std::string_view first);
// ": \"\\v x5\" is no verse number; its text joins Ge 1:5." behind REF.
std::string noVerseNumberText(std::string_view word, std::string_view joins);
// ": \"\\c x\" is no chapter number; it was passed over." behind "Ge 1".
std::string noChapterNumberText(std::string_view word);
// " Unknown marker \\xyz (1 time): its text was kept."
std::string unknownMarkerText(std::string_view name, int32_t times);
// " Notes left out: 2147 footnotes, 361 cross references." (non-zero parts only)
std::string notesLeftOutText(int32_t footnotes, int32_t crossReferences);
// " NAME: the N lines before \\id were not converted."
std::string linesBeforeIdText(std::string_view name, int64_t lines);
// " NAME holds no \\id line; it is no USFM book."
std::string noIdLineText(std::string_view name);
inline constexpr std::string_view kUsfmKind = "USFM";
inline constexpr std::string_view kOsisKind = "OSIS";
// The proofreading findings, each behind "FILE:LINE: REF: ". Marks and words stand in the texts
// as the finding names them.
inline constexpr std::string_view kQuote = "\"";
inline constexpr std::string_view kRepeatedWord = "repeated word \"";
inline constexpr std::string_view kPairNotClosed = "\" not closed by the end of the chapter";
inline constexpr std::string_view kPairWithoutOpening = "\" without an opening \"";
inline constexpr std::string_view kPairClosedBy = "\" closed by \"";
inline constexpr std::string_view kOpenedWhile = " opened while ";
inline constexpr std::string_view kFrom = " from ";
inline constexpr std::string_view kIsStillOpen = " is still open";
inline constexpr std::string_view kOpensLevel = " opens level ";
inline constexpr std::string_view kExpected = " (expected ";
inline constexpr std::string_view kWhile = " while ";
inline constexpr std::string_view kIsOpen = " is open (";
inline constexpr std::string_view kMissingOr = " missing or ";
inline constexpr std::string_view kFor = " for ";
inline constexpr std::string_view kWithoutAnOpening = " without an opening ";
// Behind a level or a stray mark: where the book's last quotation was closed.
inline constexpr std::string_view kLastClosedIn = "last quotation closed in ";
inline constexpr std::string_view kNoneClosedYet = "no quotation closed before in this book";
inline constexpr std::string_view kNotClosedByChapter = " not closed by the end of chapter ";
inline constexpr std::string_view kBetweenLetters = " between letters (an apostrophe is \u2019)";
inline constexpr std::string_view kSpaceBefore = "space before \"";
inline constexpr std::string_view kNoSpaceAfter = "no space after \"";
inline constexpr std::string_view kDoubledPunctuation = "doubled punctuation \"";
inline constexpr std::string_view kLowerCase = "lower-case \"";
inline constexpr std::string_view kAfterMark = "\" after \"";
inline constexpr std::string_view kCharacter = "character \"";
inline constexpr std::string_view kTimesFirstHere = " times, first here";
inline constexpr std::string_view kOnce = "once";

// The proof command's notes on standard error, behind "FILE: ".
inline constexpr std::string_view kNoQuotationMarks =
    "note: no quotation marks \u201C \u201D \u2018 in ";
inline constexpr std::string_view kQuotationNotRun = " verses; quotation check not run";
inline constexpr std::string_view kVerseCut = "note: the verse ";
inline constexpr std::string_view kVerseCutLonger = " is longer than ";
inline constexpr std::string_view kVerseCutRest = " characters; its rest is not proofread";

// The --write-accepted file that is one of the EXP files, behind "FILE: ".
inline constexpr std::string_view kWritesIntoExpFile =
    " is one of the EXP files to proofread; --write-accepted would append to its text";

// A faulty line of an accepted-findings file, behind "FILE:LINE: ".
inline constexpr std::string_view kAcceptedNotALine =
    "not an accepted finding: REF, a tab, KEY, a tab and DETAIL";
inline constexpr std::string_view kAcceptedUnknownKey = "unknown KEY ";

}  // namespace kelvoran::texts
