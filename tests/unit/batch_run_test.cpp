// The batch run of the command line: reports, failures of one file among others, the notices
// on standard error, the start-up that ends the run, and a failed file operation in a job.
#include "app/batch_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "batch_support.h"
#include "core/message_ids.h"
#include "core/program_texts.h"
#include "platform/io_error.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

// Checks a batch run by what it leaves outside: exit status, report lines, notices and the files
// in the directory. Each test makes a fresh current directory, puts the reference files and its
// sources there and passes the words to runBatchCommand, which finds relative names through that
// directory. Tests with a table of cases build a new directory for each run, so one case's EXP,
// LOG or SAV file cannot affect the next. Where a job must change nothing, the names are listed
// before and after.
const fs::path kCases = fs::path(KELVORAN_SOURCE_DIR) / "tests" / "cases";
const fs::path kLayout1 = kCases / "layout1_reference_lines" / "GEN.TXT";
// This text does not say which books it holds: without --books or --table its conversion ends with
// kBooksNeeded, whereas kLayout1 converts without options.
const fs::path kLayout2 = kCases / "layout2_old_testament_short_second_chapter" / "GEN.TXT";

// Message texts as the notices on standard error begin: without their leading blanks.
std::string messageText(int number, const std::string& behind = "", int next = 0) {
  // The program built here has its own temporary directory, current until the return. The caller's
  // directory is then current again, so the helper can also be called in the middle of a test.
  test::TestProgram program;
  program.loadMessages();
  std::string text(program.state().msg(number));
  // The notice is put together from up to three pieces, for instance kInvalidLastBookStart, "30"
  // and kInvalidLastBookEnd. A next of 0 means no second message.
  text += behind;
  if (next != 0) text += program.state().msg(next);
  // Blanks are cut in front of the first piece alone; those in front of the second message stay
  // and part it from the text before. A text of blanks only would make substr throw
  // std::out_of_range, as the search then returns npos.
  return text.substr(text.find_first_not_of(' '));
}

// A set, because directory order is unspecified and two listings must compare equal. Hidden files
// are included, so a working file left behind shows up, but folders are not entered and contents
// are not compared.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& item : fs::directory_iterator(dir))
    names.insert(test::utf8Name(item.path().filename()));
  return names;
}

// The start files of a case folder, in dir (below sub when given).
void copyCaseFiles(const fs::path& folder, const fs::path& dir) {
  fs::create_directories(dir);
  // Folders are copied with their contents, as texts/psalm.exp needs. No overwrite option is
  // passed, so a case file whose name already stands in dir, a reference file for instance, makes
  // fs::copy throw.
  for (const auto& item : fs::directory_iterator(kCases / folder)) {
    const std::string name = test::utf8Name(item.path().filename());
    if (name != "expected" && name != "keys" && name != "args" && name != "screens" &&
        name != "batch_status")
      fs::copy(item.path(), dir / item.path().filename(), fs::copy_options::recursive);
  }
}

// Layout #2 lines for the books the menu names: one verse a line, no number in front.
std::string countedText(int verses) {
  std::string text;
  for (int i = 1; i <= verses; ++i) text += "The vision, part " + std::to_string(i) + ".\r\n";
  return text;
}

TEST(BatchRun, OfThreeFilesTheSecondFailsTheFirstAndThirdAreDone) {
  for (const char* second : {"B.TXT", "B2.TXT"}) {  // missing; a layout #2 text without --books
    test::TempDir dir;
    dir.addReferenceFiles();
    fs::copy_file(kLayout1, dir.path() / "A.TXT");
    fs::copy_file(kLayout2, dir.path() / "B2.TXT");
    fs::copy_file(kLayout1, dir.path() / "C.TXT");
    const test::BatchResult result = test::runBatchCommand({"convert", "A.TXT", second, "C.TXT"});
    EXPECT_EQ(result.status, 1) << second;
    EXPECT_EQ(result.out,
              "A.TXT: wrote A.EXP and A.LOG; not checked\n"
              "C.TXT: wrote C.EXP and C.LOG; not checked\n")
        << second;
    const std::string reason = second == std::string("B.TXT")
                                   ? "cannot open: " + systemErrorText(ENOENT)
                                   : std::string(texts::kBooksNeeded);
    EXPECT_NE(result.err.find(second + std::string(": ") + reason + "\n"), std::string::npos)
        << result.err;
    // A and C are copies of one text, so equal EXP files show that the failed job between them did
    // not change how the next one converts.
    EXPECT_EQ(dir.read("A.EXP"), dir.read("C.EXP"));
    EXPECT_FALSE(dir.exists("B.EXP") || dir.exists("B2.EXP") || dir.exists("B2.LOG")) << second;
  }
}

TEST(BatchRun, AFileTheOptionsCannotCarryThroughIsThatFilesFailure) {
  // Where nocount.tob has the number 50 as its second line, this table has a letter, which makes
  // the record faulty.
  const std::string bookTable = std::string("Ge\r\n") + "x\r\n";
  // The --books cases go through the limits: 0 and 99 are no book numbers, 30-10 runs backwards
  // and 30-84 goes one past 83, the last book. 1-83 is a valid range but is refused for a reason
  // of its own, kApocryphaNeeded. The file has to be the last word of a case, since the checks
  // below take its name from there.
  struct Case {
    std::vector<std::string> words;
    std::string notice;
  } cases[] = {
      {{"convert", "GEN.TXT"}, std::string(texts::kBooksNeeded)},
      {{"convert", "--books", "99", "GEN.TXT"}, messageText(msg::kInvalidBook)},
      {{"convert", "--books", "0", "GEN.TXT"}, messageText(msg::kInvalidBook)},
      {{"convert", "--books", "30-10", "GEN.TXT"},
       messageText(msg::kInvalidLastBookStart, "30", msg::kInvalidLastBookEnd)},
      {{"convert", "--books", "30-84", "GEN.TXT"},
       messageText(msg::kInvalidLastBookStart, "30", msg::kInvalidLastBookEnd)},
      {{"convert", "--books", "1-83", "GEN.TXT"}, std::string(texts::kApocryphaNeeded)},
      {{"convert", "--table", "nosuch", "GEN.TXT"},
       messageText(msg::kTableNameStart, "nosuch", msg::kNoBookTableFile)},
      {{"convert", "--table", "toolongname", "GEN.TXT"},
       messageText(msg::kTableNameStart, "toolongname", msg::kBadTableName)},
      {{"convert", "--table", "faulty", "GEN.TXT"}, messageText(msg::kFaultyRecord, "faulty.tob.")},
      // A table pair without a book, or a verse table without a count, is faulty.
      {{"convert", "--table", "empty", "GEN.TXT"},
       messageText(msg::kFaultyRecord, "empty.tob.") + std::string(texts::kTableNamesNoBook)},
      {{"convert", "--table", "junk", "GEN.TXT"}, messageText(msg::kFaultyRecord, "junk.tob.")},
      {{"convert", "--table", "nocount", "GEN.TXT"},
       messageText(msg::kFaultyRecord, "nocount.tov.") +
           std::string(texts::kTableGivesNoVerseCount)},
      {{"convert", "NOTES.DOC"},
       "not a file Kelvoran converts (TXT, LIS, RTF, USFM, SFM, OSIS, XML)"},
      {{"convert", "FOOTXT"}, "not a file Kelvoran converts (TXT, LIS, RTF, USFM, SFM, OSIS, XML)"},
      {{"convert", "XTXT"}, "not a file Kelvoran converts (TXT, LIS, RTF, USFM, SFM, OSIS, XML)"},
      {{"convert", "GEN.TXT.DOC"},
       "not a file Kelvoran converts (TXT, LIS, RTF, USFM, SFM, OSIS, XML)"},
      {{"convert", "DIR.TXT"}, "cannot open: " + systemErrorText(test::openedDirectoryError())},
      {{"check", "NONE.EXP"}, "cannot open: " + systemErrorText(test::missingFileError())},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    fs::copy_file(kLayout2, dir.path() / "GEN.TXT");
    dir.write("NOTES.DOC", "notes\r\n");
    // All three hold a convertible text, so the name alone can be the ground for refusal: two end
    // in TXT without a dot, and the third has its .TXT before the last extension.
    for (const char* name : {"FOOTXT", "XTXT", "GEN.TXT.DOC"})
      fs::copy_file(kLayout1, dir.path() / name);
    dir.write("faulty.tob", bookTable);
    dir.write("faulty.tov", "Ge 1\r\n1\r\n");
    fs::create_directory(dir.path() / "DIR.TXT");
    dir.write("empty.tob", "");
    dir.write("empty.tov", "");
    // The length is given because the bytes contain NULs; from the literal alone std::string would
    // stop at the first one and give an empty file, the same case as empty.tob.
    dir.write("junk.tob", std::string("\0\xff\0\xff", 4));
    dir.write("junk.tov", std::string("\0\xff\0\xff", 4));
    dir.write("nocount.tob", "Ge\r\n50\r\n");
    dir.write("nocount.tov", "");
    dir.write("GEN.EXP", "an earlier EXP file\r\n");
    // Taken after the last file is written, so that an added, removed or renamed file shows. The
    // names cannot show a changed GEN.EXP, which is why its text is compared as well.
    const std::set<std::string> before = namesIn(dir.path());
    const test::BatchResult result = test::runBatchCommand(c.words);
    const std::string file = c.words.back();
    EXPECT_EQ(result.status, 1) << file << " " << c.notice;
    EXPECT_EQ(result.out, "") << c.notice;
    EXPECT_NE(result.err.find(file + ": " + c.notice), std::string::npos)
        << "expected " << c.notice << "\nstandard error:\n"
        << result.err;
    EXPECT_EQ(namesIn(dir.path()), before) << c.notice;
    EXPECT_EQ(dir.read("GEN.EXP"), "an earlier EXP file\r\n") << c.notice;
  }
}

TEST(BatchRun, ANoticeWrittenBehindAnEarlierOneIsALineOfItsOwn) {
  test::TempDir dir;
  dir.addReferenceFiles();
  dir.write("ODD.TXT", "$$$ Ge\r\nno verse number here\r\n");
  const test::BatchResult result = test::runBatchCommand({"convert", "ODD.TXT"});
  EXPECT_EQ(result.status, 1);
  const std::string noExp = messageText(msg::kNoExpFileCreated, "ODD.EXP.", msg::kJobEnded);
  // The whole stream is compared, so the order counts too: first the EXP file that was not
  // created, with the end of the job on the same line, then the layout message behind a file name
  // of its own.
  EXPECT_EQ(result.err,
            "ODD.TXT: " + noExp + "\nODD.TXT: " + messageText(msg::kLayoutNotRecognised) + "\n");
}

TEST(BatchRun, TheReportLineNamesTheFilesAndTheCheckPassCounts) {
  // The job files follow the source's stem and its case: genesis.txt gives genesis.exp. The name
  // in front keeps the path as typed, while the names behind "wrote" have no folder, as in
  // texts/psalm.exp and psalm.exp. An RTF source is reported as not checked even with --check.
  struct Case {
    std::string folder;
    std::vector<std::string> words;
    std::string out;
  } cases[] = {
      {"exp_check_warnings_and_earlier_backup",
       {"check", "GEN.EXP"},
       "GEN.EXP: wrote GEN.EXP and GEN.LOG; checked: 7 warnings, 2 changes, backup GEN.SAV\n"},
      {"rtf_markers_styles_and_index",
       {"convert", "--check", "GENESIS.RTF"},
       "GENESIS.RTF: wrote GENESIS.EXP and GENESIS.LOG; not checked\n"},
      {"txt_lower_case_layout1",
       {"convert", "genesis.txt"},
       "genesis.txt: wrote genesis.exp and genesis.log; not checked\n"},
      {"exp_check_in_subdirectory",
       {"check", "texts/psalm.exp"},
       "texts/psalm.exp: wrote psalm.exp and psalm.log; checked: 0 warnings, 4 changes, backup "
       "psalm.sav\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    copyCaseFiles(c.folder, dir.path());
    const test::BatchResult result = test::runBatchCommand(c.words);
    EXPECT_EQ(result.status, 0) << c.folder << "\n" << result.err;
    EXPECT_EQ(result.out, c.out) << c.folder;
  }
}

TEST(BatchRun, TwoSourcesOfOneStemAreToldBeforeTheSecond) {
  test::TempDir dir;
  dir.addReferenceFiles();
  fs::copy_file(kLayout1, dir.path() / "GEN.TXT");
  fs::copy_file(kLayout1, dir.path() / "gen.rtf");
  const test::BatchResult result = test::runBatchCommand({"convert", "GEN.TXT", "gen.rtf"});
  // The notice stands under the later source and names the earlier one. GEN and gen differ in case
  // and still count as one stem.
  const size_t told = result.err.find("gen.rtf: " + std::string(texts::kSameJobFiles) + "GEN.TXT");
  EXPECT_NE(told, std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("GEN.TXT: " + std::string(texts::kSameJobFiles)), std::string::npos);
}

TEST(BatchRun, AMissingOrFaultyReferenceFileEndsTheRunBeforeAnyFile) {
  const std::string tablesMissing =
      messageText(msg::kStandardTablesMissing) + " " + messageText(msg::kCheckTableFiles);
  struct Case {
    const char* missing;
    const char* faulty;
    std::string firstLine;
  } cases[] = {
      {"messages.txt", nullptr,
       "kelvoran: The file messages.txt is missing in the program directory. It was looked for "
       "in the start directory."},
      {"orphd.str", nullptr,
       "kelvoran: The file orphd.str is missing in the program directory. It was looked for in "
       "the start directory."},
      {"bible.tob", nullptr, "kelvoran: " + tablesMissing},
      {"bible.tov", nullptr, "kelvoran: " + tablesMissing},
      {nullptr, "bible.tov", "kelvoran: " + messageText(msg::kFaultyRecord, "bible.tov.")},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    if (c.missing) fs::remove(dir.path() / c.missing);
    if (c.faulty) dir.write(c.faulty, "Ge 1\r\nmany\r\n");
    fs::copy_file(kLayout1, dir.path() / "GEN.TXT");
    const test::BatchResult result = test::runBatchCommand({"convert", "GEN.TXT"});
    EXPECT_EQ(result.status, 1) << c.firstLine;
    EXPECT_EQ(result.out, "");
    // The start alone is compared, as more may follow. substr accepts a length beyond the end, so
    // a short or empty stream fails the comparison and does not throw.
    EXPECT_EQ(result.err.substr(0, c.firstLine.size()), c.firstLine) << result.err;
    EXPECT_FALSE(dir.exists("GEN.EXP") || dir.exists("GEN.LOG")) << c.firstLine;
  }
}

TEST(BatchRun, AStartUpNoticeGoesToStandardErrorAndTheRunGoesOn) {
  test::TempDir dir;
  dir.addReferenceFiles();
  std::string messages = dir.read("messages.txt");
  // The CR LF in front ties 60 to the start of a line, so that a record 160 does not match.
  const std::string record = "\r\n60 ";  // the remark line of message 60; its text follows
  // With the record at 1000, the search goes on from 1002, behind its CR LF, finds the end of the
  // remark line at, say, 1020 and gives 1022, where the message text starts. Were the record
  // absent, npos + 2 would wrap to 1 and the insertion would land in an unrelated line.
  const size_t text = messages.find("\r\n", messages.find(record) + 2) + 2;
  messages.insert(text, std::string(90, 'x'));
  dir.write("messages.txt", messages);
  fs::copy_file(kLayout1, dir.path() / "GEN.TXT");
  const test::BatchResult result = test::runBatchCommand({"convert", "GEN.TXT"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')),
            "kelvoran: Message (messages.txt) too long in line 60");
  EXPECT_EQ(result.out, "GEN.TXT: wrote GEN.EXP and GEN.LOG; not checked\n");
}

TEST(BatchRun, AFailedFileOperationEndsItsJobAndTheNextFileIsDone) {
  bool seen = false;
  // Each round fails one operation later than the last, in a new directory. Faults during start-up
  // end the run without a line for A.TXT and are passed over; the sweep ends at the first fault
  // that the job of A.TXT reports. The limit keeps the loop finite if none is reported, and seen
  // then fails the test.
  for (long n = 1; n < 400 && !seen; ++n) {
    test::TempDir dir;
    dir.addReferenceFiles();
    fs::copy_file(kLayout1, dir.path() / "A.TXT");
    fs::copy_file(kLayout1, dir.path() / "B.TXT");
    const test::BatchResult result = test::runBatchCommand({"convert", "A.TXT", "B.TXT"}, "", n);
    const size_t at = result.err.find("A.TXT: Runtime error 5: " + systemErrorText(5) + " (A.");
    if (at == std::string::npos) continue;
    seen = true;
    EXPECT_EQ(result.status, 1) << "operation " << n;
    EXPECT_EQ(result.out, "B.TXT: wrote B.EXP and B.LOG; not checked\n") << "operation " << n;
    // No working file of the failed job stands: only its source and whole outputs.
    const std::set<std::string> allowed = {"A.TXT", "A.EXP", "A.LOG"};
    // A.EXP and A.LOG are allowed but not required, since the fault can come before or after they
    // take their names.
    for (const std::string& name : namesIn(dir.path()))
      EXPECT_TRUE(!name.starts_with("A.") || allowed.count(name)) << name << ", operation " << n;
    EXPECT_FALSE(dir.exists("A.LOW") || dir.exists("A.LOH"));
  }
  EXPECT_TRUE(seen) << "no operation of the first job failed with a runtime error";
}

// A FIFO (which a read would wait on for ever) or a device as a source is refused before it is
// opened, and nothing is made.
TEST(BatchRun, ASourceThatIsNoRegularFileIsRefused) {
  test::TempDir dir;
  dir.addReferenceFiles();
  if (!test::makeFifo(dir.path() / "FIFO.TXT")) GTEST_SKIP() << "no FIFOs on this system";
  test::makeFifo(dir.path() / "FIFO.EXP");
  fs::create_symlink("/dev/zero", dir.path() / "DZ.TXT");
  const std::set<std::string> before = namesIn(dir.path());
  for (const std::vector<std::string>& words : {std::vector<std::string>{"convert", "FIFO.TXT"},
                                                {"check", "FIFO.EXP"},
                                                {"convert", "DZ.TXT"}}) {
    const test::BatchResult result = test::runBatchCommand(words);
    const std::string& file = words.back();
    EXPECT_EQ(result.status, 1) << file;
    // The name comes twice, as in "FIFO.TXT: FIFO.TXT", once as the notice's prefix and once as
    // the start of the message.
    EXPECT_EQ(result.err, file + ": " + file + std::string(texts::kNotRegularFile) + "\n");
    EXPECT_EQ(namesIn(dir.path()), before) << file;
  }
}

// Every file operation of a check job and of a conversion with its check, failed in turn, with
// an earlier EXP file, backup and job log: until the new EXP file takes its name the job changes
// nothing and says only why it failed; after that the line says what stands, and the backup is
// the text the check read.
TEST(BatchRun, AFailedJobSaysWhetherItsEXPFileWasReplaced) {
  // This must be a text that the check changes and that converting kLayout1 does not produce: a
  // GEN.EXP that differs from it is how the sweep tells a failure after the replacement from one
  // before it.
  const std::string earlierExp = "$$$ Ge 1:1\r\nIn the beginning {God created} , the heaven .\r\n";
  const struct Case {
    std::vector<std::string> words;
    std::string replaced;  // the start of the line when the EXP file was replaced
    std::string noBackup;  // the same when the backup could not be made after that
  } cases[] = {
      {{"check", "GEN.EXP"},
       "GEN.EXP: checked and replaced (backup GEN.SAV); LOG not written: ",
       ""},
      {{"convert", "--check", "GEN.TXT"},
       "GEN.TXT: wrote GEN.EXP, checked (backup GEN.SAV); LOG not written: ",
       "GEN.TXT: wrote GEN.EXP, checked (no backup); LOG not written: "},
      {{"convert", "GEN.TXT"}, "GEN.TXT: wrote GEN.EXP; LOG not written: ", ""},
  };
  for (const Case& c : cases) {
    int failedBefore = 0, failedAfter = 0;
    for (long n = 1; n < 200; ++n) {
      test::TempDir dir;
      dir.addReferenceFiles();
      fs::copy_file(kLayout1, dir.path() / "GEN.TXT");
      dir.write("GEN.EXP", earlierExp);
      dir.write("GEN.SAV", "an earlier backup\r\n");
      dir.write("GEN.LOG", "an earlier job log\r\n");
      const test::BatchResult result = test::runBatchCommand(c.words, "", n);
      // Status 0 alone does not end the sweep, because an operation whose failure the run
      // tolerates would then end it too early. Once a failure after the replacement has been seen,
      // a successful run is taken to mean that n lies behind the last operation.
      if (result.status == 0 && failedAfter > 0) break;  // past the job's last operation
      // Failures at start-up, before the job, end the program.
      if (result.err.find(c.words.back() + ": ") == std::string::npos ||
          result.err.find("Runtime error 5: ") == std::string::npos)
        continue;
      const std::string at = c.words.back() + ", operation " + std::to_string(n);
      EXPECT_EQ(result.status, 1) << at;
      EXPECT_EQ(dir.read("GEN.LOG"), "an earlier job log\r\n") << at;
      // The text of the EXP file decides the phase. While it is the earlier one, the backup must
      // be untouched too and the notice must not claim a replacement.
      if (dir.read("GEN.EXP") == earlierExp) {
        ++failedBefore;
        EXPECT_EQ(dir.read("GEN.SAV"), "an earlier backup\r\n") << at;
        EXPECT_EQ(result.err.find(c.replaced), std::string::npos) << at << ": " << result.err;
        continue;
      }
      ++failedAfter;
      const std::string reason = "Runtime error 5: " + systemErrorText(5) + " (GEN.";
      const bool logFailed = result.err.find(c.replaced + reason + "LOG)\n") != std::string::npos;
      // An empty noBackup means that the case has no such line. Without this condition the search
      // would be for the bare reason and would accept a notice that lacks the right start.
      const bool savFailed = !c.noBackup.empty() &&
                             result.err.find(c.noBackup + reason + "SAV)\n") != std::string::npos;
      EXPECT_TRUE(logFailed || savFailed) << at << ": " << result.err;
      // Here the check read the earlier EXP file itself. With convert --check it reads the EXP
      // file just converted, so the backup holds another text.
      if (c.words[0] == "check") {
        EXPECT_EQ(dir.read("GEN.SAV"), earlierExp) << at;
      }
    }
    EXPECT_GT(failedBefore, 0) << c.words.back();
    EXPECT_GT(failedAfter, 0) << c.words.back();
  }
}

TEST(BatchRun, AConversionsWarningsGoToStandardErrorAndTheReportCountsThem) {
  const std::string overlong =
      "Over-long line in verse $$$ Ge 1:2 (more than the program can handle).\n";
  const std::string advice = "Its end was cut off or left unchecked; please split this line.\n";
  const std::string goesOn =
      "Warning: the text goes on after the last verse of the chosen books.\n";
  const std::string tables = "Please check the book and verse table files (.tob, .tov).\n";
  // A notice of two lines counts as one warning, since its second line is advice. The left-over
  // text is run twice, from the directory itself and from texts, to show that a notice's prefix
  // keeps the path as typed while the file names in the report do without it.
  struct Case {
    std::string folder, sub;
    std::vector<std::string> words;
    std::string err, out;
  } cases[] = {
      {"layout2_text_left_over",
       "",
       {"convert", "--books", "80", "JOHN2.TXT"},
       "JOHN2.TXT: " + goesOn + "JOHN2.TXT: " + tables,
       "JOHN2.TXT: wrote JOHN2.EXP and JOHN2.LOG, 1 warning; not checked\n"},
      {"layout2_text_left_over",
       "texts",
       {"convert", "--books", "80", "texts/JOHN2.TXT"},
       "texts/JOHN2.TXT: " + goesOn + "texts/JOHN2.TXT: " + tables,
       "texts/JOHN2.TXT: wrote JOHN2.EXP and JOHN2.LOG, 1 warning; not checked\n"},
      {"layout1_overlong_line",
       "",
       {"convert", "GEN.TXT"},
       "GEN.TXT: " + overlong + "GEN.TXT: " + advice,
       "GEN.TXT: wrote GEN.EXP and GEN.LOG, 1 warning; not checked\n"},
      {"layout1_text_ends_at_ctrl_z",
       "",
       {"convert", "genesis.txt"},
       "genesis.txt: The source text ends at a Ctrl-Z in line 3; the rest was not converted.\n",
       "genesis.txt: wrote genesis.exp and genesis.log, 1 warning; not checked\n"},
      // The check pass's warnings are its own count, not the conversion's.
      {"exp_check_warnings_and_earlier_backup",
       "",
       {"check", "GEN.EXP"},
       "",
       "GEN.EXP: wrote GEN.EXP and GEN.LOG; checked: 7 warnings, 2 changes, backup GEN.SAV\n"},
      {"layout1_reference_lines",
       "",
       {"convert", "GEN.TXT"},
       "",
       "GEN.TXT: wrote GEN.EXP and GEN.LOG; not checked\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    copyCaseFiles(c.folder, dir.path() / c.sub);
    const test::BatchResult result = test::runBatchCommand(c.words);
    EXPECT_EQ(result.status, 0) << c.folder;
    EXPECT_EQ(result.err, c.err) << c.folder << " " << c.sub;
    EXPECT_EQ(result.out, c.out) << c.folder << " " << c.sub;
  }
}

// A listed source's warnings name it; a source the job passes over is the list's warning, and
// --strict fails the job.
TEST(BatchRun, AListsWarningsNameTheListedSourceTheyAroseIn) {
  test::TempDir dir;
  dir.addReferenceFiles();
  // An entry is a file name and the book it holds. GEN.TXT converts without a notice; EXO.TXT,
  // LEV.TXT and NUM.TXT give one warning each, which makes the 3 of the report. LEV.TXT is
  // deliberately not written.
  dir.write("BIBLE.LIS",
            "\r\nMy Bible\r\n--------\r\nGEN.TXT\r\nGe\r\nEXO.TXT\r\nEx\r\nLEV.TXT\r\nLe\r\n"
            "NUM.TXT\r\nNu\r\n");
  dir.write("GEN.TXT", "1 In the beginning\r\n2 And the earth\r\n");
  dir.write("EXO.TXT",
            "1 Now these are the names\r\n\x1a"
            "2 And more\r\n");
  // UTF-16 with its byte order mark: 2 bytes for the mark and three characters of 2 bytes make 8.
  // The length is given because of the NULs, and the split keeps the 1 out of the escape before
  // it.
  dir.write("NUM.TXT", std::string("\xFF\xFE"
                                   "1\0 \0a\0",
                                   8));
  for (const bool strict : {false, true}) {
    std::vector<std::string> words = {"convert", "--replace", "BIBLE.LIS"};
    if (strict) words.insert(words.begin() + 1, "--strict");
    const test::BatchResult result = test::runBatchCommand(words);
    // --strict changes the status alone; the notices and the report line below are the same in
    // both runs.
    EXPECT_EQ(result.status, strict ? 1 : 0) << result.err;
    EXPECT_EQ(result.err,
              "EXO.TXT: The source text EXO.TXT ends at a Ctrl-Z in line 2; the rest was not "
              "converted.\n"
              "BIBLE.LIS: LEV.TXT cannot be opened - skipped.\n"
              "BIBLE.LIS: NUM.TXT is UTF-16 text; save it as UTF-8.\n");
    EXPECT_EQ(result.out, "BIBLE.LIS: wrote BIBLE.EXP and BIBLE.LOG, 3 warnings; not checked\n");
  }
}

TEST(BatchRun, StrictFailsAJobThatWarnedAndCountsAgreeInNumber) {
  // A strict failure comes after the work: the files are written and the report line is the same,
  // but the status becomes 1. Warnings of the check pass count for it as well as those of the
  // conversion. A count of 1 takes the singular, 0 and 7 the plural.
  struct Case {
    std::string folder;
    std::vector<std::string> words;
    int status;
    std::string out;
  } cases[] = {
      {"layout1_overlong_line",
       {"convert", "--strict", "GEN.TXT"},
       1,
       "GEN.TXT: wrote GEN.EXP and GEN.LOG, 1 warning; not checked\n"},
      {"layout1_overlong_line",
       {"convert", "GEN.TXT"},
       0,
       "GEN.TXT: wrote GEN.EXP and GEN.LOG, 1 warning; not checked\n"},
      {"layout1_reference_lines",
       {"convert", "--strict", "GEN.TXT"},
       0,
       "GEN.TXT: wrote GEN.EXP and GEN.LOG; not checked\n"},
      {"exp_check_warnings_and_earlier_backup",
       {"check", "--strict", "GEN.EXP"},
       1,
       "GEN.EXP: wrote GEN.EXP and GEN.LOG; checked: 7 warnings, 2 changes, backup GEN.SAV\n"},
      {"",
       {"check", "--strict", "P.EXP"},
       1,
       "P.EXP: wrote P.EXP and P.LOG; checked: 1 warning, 1 change, backup P.SAV\n"},
      {"",
       {"check", "--strict", "C.EXP"},
       0,
       "C.EXP: wrote C.EXP and C.LOG; checked: 0 warnings, 0 changes, backup C.SAV\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    // An empty folder name would lead to the folder that holds all cases and copy every one of
    // them.
    if (!c.folder.empty()) copyCaseFiles(c.folder, dir.path());
    dir.write("P.EXP", "$$$ Ge 1:1\r\nIn the beginning , God said \" hello.\r\n");
    dir.write("C.EXP", "$$$ Ge 1:1\r\nIn the beginning God created.\r\n");
    const test::BatchResult result = test::runBatchCommand(c.words);
    EXPECT_EQ(result.status, c.status) << c.words.back() << "\n" << result.err;
    EXPECT_EQ(result.out, c.out) << c.words.back();
  }
}

TEST(BatchRun, VerifyReportsTheNewExpFileAndEndsTheReportLine) {
  const std::string complete =
      "0 out of order, 0 again, 0 beyond the table, 0 no text, 0 unknown "
      "books, 0 not references, ";
  // Book 31 has 21 verses, so 21 lines are complete although 82 books are absent: absent books are
  // listed but are no finding. With 20 lines verse 21 is missing, which is 1 finding and also the
  // 1 warning of the report. An RTF source is not verified, and --strict does not fail it for
  // that.
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string out;
  } cases[] = {
      {{"convert", "--verify", "--books", "31", "texts/OB.TXT"},
       0,
       "texts/OB.EXP: books not in the file: 1-30 (Ge to Am), 32-83 (Jon to Re)\n"
       "texts/OB.EXP: 21 references in 1 book; findings: " +
           complete +
           "0 missing verses\n"
           "texts/OB.TXT: wrote OB.EXP and OB.LOG; not checked; verified: complete\n"},
      {{"convert", "--verify", "--strict", "--check", "--books", "31", "texts/OB.TXT"},
       0,
       "texts/OB.EXP: books not in the file: 1-30 (Ge to Am), 32-83 (Jon to Re)\n"
       "texts/OB.EXP: 21 references in 1 book; findings: " +
           complete +
           "0 missing verses\n"
           "texts/OB.TXT: wrote OB.EXP and OB.LOG; checked: 0 warnings, 0 changes, backup OB.SAV; "
           "verified: complete\n"},
      {{"convert", "--verify", "--books", "31", "texts/OB20.TXT"},
       0,
       "texts/OB20.EXP: missing Ob 1:21\n"
       "texts/OB20.EXP: books not in the file: 1-30 (Ge to Am), 32-83 (Jon to Re)\n"
       "texts/OB20.EXP: 20 references in 1 book; findings: " +
           complete +
           "1 missing verse\n"
           "texts/OB20.TXT: wrote OB20.EXP and OB20.LOG, 1 warning; not checked; verified: 1 "
           "finding\n"},
      {{"convert", "--verify", "--strict", "texts/GEN.RTF"},
       0,
       "texts/GEN.RTF: wrote GEN.EXP and GEN.LOG; not checked; not verified\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    fs::create_directory(dir.path() / "texts");
    dir.write("texts/OB.TXT", countedText(21));
    dir.write("texts/OB20.TXT", countedText(20));
    fs::copy_file(kCases / "rtf_markers_styles_and_index" / "GENESIS.RTF",
                  dir.path() / "texts" / "GEN.RTF");
    const test::BatchResult result = test::runBatchCommand(c.words);
    EXPECT_EQ(result.status, c.status) << c.words.back() << "\n" << result.err;
    EXPECT_EQ(result.out, c.out) << c.words.back();
  }
}

TEST(BatchRun, AFindingFailsAStrictVerifiedConversion) {
  test::TempDir dir;
  dir.addReferenceFiles();
  fs::copy_file(kLayout1, dir.path() / "GEN.TXT");
  // The second run replaces the GEN.EXP of the first without --replace, as no other source of that
  // stem stands beside GEN.TXT.
  for (const bool strict : {false, true}) {
    std::vector<std::string> words = {"convert", "--verify", "GEN.TXT"};
    if (strict) words.insert(words.begin() + 1, "--strict");
    const test::BatchResult result = test::runBatchCommand(words);
    EXPECT_EQ(result.status, strict ? 1 : 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("GEN.EXP:")) << result.out;
    EXPECT_NE(result.out.find("\nGEN.EXP: books not in the file: 3-83 (Le to Re)\n"),
              std::string::npos)
        << result.out;
    EXPECT_TRUE(
        result.out.ends_with("\nGEN.TXT: wrote GEN.EXP and GEN.LOG; not checked; verified: "
                             "2742 findings\n"))
        << result.out;
  }
}

TEST(BatchRun, AnExpFileAnotherSourceMayHaveMadeIsReplacedOnlyWithReplace) {
  const std::string earlier = "$$$ Ge 1:1\r\nThe earlier text.\r\n";
  // A source counts as a possible maker when its stem is KJV in either case and its type can be
  // converted, as with KJV.RTF or kjv.lis. KJV.SAV and KJV.DOC have no such type, and KJVX.RTF has
  // another stem. Where a list stands beside KJV.TXT, the notice names the list. check works on
  // the EXP file itself and is not held up.
  struct Case {
    std::vector<std::string> start;  // beside KJV.EXP
    std::vector<std::string> words;
    std::string err;  // empty: the job is done
  } cases[] = {
      {{"KJV.TXT", "KJV.RTF"},
       {"convert", "KJV.RTF"},
       "KJV.RTF: KJV.EXP may have been made from KJV.TXT; not replaced (--replace replaces it)\n"},
      {{"KJV.TXT", "KJV.RTF", "kjv.lis"},
       {"convert", "KJV.RTF"},
       "KJV.RTF: KJV.EXP may have been made from kjv.lis; not replaced (--replace replaces it)\n"},
      {{"KJV.TXT", "KJV.RTF"},
       {"convert", "KJV.TXT"},
       "KJV.TXT: KJV.EXP may have been made from KJV.RTF; not replaced (--replace replaces it)\n"},
      {{"KJV.TXT", "KJV.RTF"}, {"convert", "--replace", "KJV.RTF"}, ""},
      {{"KJV.TXT", "KJV.SAV", "KJV.DOC", "KJVX.RTF"}, {"convert", "KJV.TXT"}, ""},
      {{"KJV.TXT", "KJV.RTF"}, {"check", "KJV.EXP"}, ""},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    dir.write("KJV.EXP", earlier);
    for (const std::string& name : c.start) fs::copy_file(kLayout1, dir.path() / name);
    const std::set<std::string> before = namesIn(dir.path());
    const test::BatchResult result = test::runBatchCommand(c.words);
    const std::string file = c.words.back();
    EXPECT_EQ(result.err, c.err) << file;
    if (c.err.empty()) {
      EXPECT_EQ(result.status, 0) << file;
      // The start alone is compared, since the line of the check job goes on differently from that
      // of a conversion.
      EXPECT_TRUE(result.out.starts_with(file + ": wrote KJV.EXP and KJV.LOG")) << result.out;
      continue;
    }
    EXPECT_EQ(result.status, 1) << file;
    EXPECT_EQ(result.out, "") << file;
    // A refused job leaves no job log either: KJV.LOG would be a new name here.
    EXPECT_EQ(namesIn(dir.path()), before) << file;
    EXPECT_EQ(dir.read("KJV.EXP"), earlier) << file;
  }
}

}  // namespace
}  // namespace kelvoran
