// The check pass over whole EXP files: reference lines, the repaired text, the SAV backup, the
// counts in the job log, over-long lines, and the exchange of the files under injected faults.
#include "check/exp_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "browser/job_guard.h"
#include "check/repair_rules.h"
#include "convert/job_files.h"
#include "convert/long_line.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "data/substitution_table.h"
#include "file_faults.h"
#include "job_runs.h"
#include "platform/io_error.h"
#include "platform/path_names.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

using test::Lines;
using test::splitLines;

std::string repeat(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// An EXP job as the grid starts it: the EXP file in a fresh directory, the messages loaded, the
// job's logs open; the substitution table holds what the test adds.
class CheckJob {
 public:
  explicit CheckJob(const std::string& expName = "GEN.EXP", const std::string& bytes = "",
                    std::string_view keys = "")
      : program(keys), s(program.state()), expName_(expName) {
    program.loadMessages();
    program.dir().write(expName, bytes);
  }

  void addEntry(std::string_view search, std::string_view replacement) {
    SubstitutionEntry& entry = s.substitutions.entries[++s.substitutions.substFilled];
    entry.search = search;
    entry.replacement = replacement;
  }
  void open() {
    test::prepareJobOn(s, expName_);
    openJobLogs(s);
  }
  void run() {
    open();
    runExpCheck(s);
    closeJobLogs(s);
  }
  std::string read(const std::string& name) { return program.dir().read(name); }
  Lines log() { return splitLines(read(s.logName.str())); }
  // The entries of the job log's warning or change section.
  Lines section(std::string_view title) {
    const Lines lines = log();
    const std::string separator(77, '-');
    Lines entries;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (lines[i - 1] != separator || lines[i] != title) continue;
      for (size_t k = i + 1; k < lines.size() && !lines[k].empty(); ++k)
        entries.push_back(lines[k]);
    }
    return entries;
  }
  std::vector<std::string> files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(program.dir().path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string msg(int number) const { return std::string(s.msg(number)); }

  test::TestProgram program;
  ProgramState& s;

 private:
  std::string expName_;
};

TEST(CheckPass, ACleanFileGetsZeroCountsAndNothingToReportInBothLogs) {
  CheckJob job("GEN.EXP", "$$$ Ge 1:1\r\nIn the beginning.\r\n");
  job.run();
  const std::string separator(77, '-');
  const Lines expected = {
      job.msg(msg::kLogNameLabel) + "GEN.LOG",
      job.msg(msg::kSourceLabel) + "GEN.EXP",
      job.msg(msg::kExpNameLabel) + "GEN.EXP",
      job.msg(msg::kDirectoryLabel) + withSeparator(job.program.dir().path().string()),
      job.msg(msg::kDateLabel) + "5.3.2003, 9:07",
      "",
      job.msg(msg::kCheckHeading),
      job.msg(msg::kBackupLabel) + "GEN.SAV",
      " " + job.msg(msg::kWarningsTitle) + "0",
      " " + job.msg(msg::kChangesTitle) + "0",
      "",
      separator,
      job.msg(msg::kWarningsTitle),
      job.msg(msg::kNothingToReport),
      "",
      separator,
      job.msg(msg::kChangesTitle),
      job.msg(msg::kNothingToReport),
      "",
      separator,
      job.msg(msg::kEndOfJobLog),
  };
  EXPECT_EQ(job.log(), expected);
  EXPECT_EQ(job.read("GEN.EXP"), "$$$ Ge 1:1\r\nIn the beginning.\r\n");
  EXPECT_EQ(job.read("GEN.SAV"), "$$$ Ge 1:1\r\nIn the beginning.\r\n");
  EXPECT_EQ(job.files(),
            (std::vector<std::string>{"GEN.EXP", "GEN.LOG", "GEN.SAV", "messages.txt"}));
  EXPECT_FALSE(job.s.job.logHasEntries);
}

TEST(CheckPass, CountsAndEntriesOfARepairedFile) {
  CheckJob job("GEN.EXP", "$$$ Ge 1:1\r\nHe said {softly}. \" Go ,a\r\n");
  job.addEntry(",a", ", a");
  job.run();
  EXPECT_EQ(job.read("GEN.EXP"), "$$$ Ge 1:1\r\nHe said. {softly} \" Go , a\r\n");
  const Lines log = job.log();
  EXPECT_EQ(Lines(log.begin() + 7, log.begin() + 10),
            (Lines{job.msg(msg::kBackupLabel) + "GEN.SAV", " " + job.msg(msg::kWarningsTitle) + "1",
                   " " + job.msg(msg::kChangesTitle) + "2"}));
  EXPECT_EQ(job.section(job.msg(msg::kWarningsTitle)).size(), 1u);
  EXPECT_EQ(job.section(job.msg(msg::kChangesTitle)).size(), 2u);
  EXPECT_TRUE(job.s.job.logHasEntries);
}

TEST(CheckPass, WarningsWithoutChangesPutNothingToReportInTheChangeLogOnly) {
  CheckJob job("GEN.EXP", "$$$ Ge 1:1\r\nNo brace}; here\r\n");
  job.run();
  EXPECT_EQ(job.section(job.msg(msg::kWarningsTitle)).size(), 3u);
  EXPECT_EQ(job.section(job.msg(msg::kChangesTitle)), Lines{job.msg(msg::kNothingToReport)});
}

TEST(CheckPass, TheProgressNoticeComesEveryFiftyReferences) {
  struct Case {
    int references;
    std::string shown;
  } cases[] = {{49, ""}, {60, "50"}, {120, "100"}};
  for (const Case& c : cases) {
    std::string text;
    for (int i = 1; i <= c.references; ++i) text += "$$$ Ge 1:" + std::to_string(i) + "\r\nv\r\n";
    CheckJob job("GEN.EXP", text);
    job.run();
    EXPECT_EQ(job.program.row(3),
              c.shown.empty() ? std::string()
                              : test::trimRight(" " + job.msg(msg::kCheckingReferences) + c.shown))
        << c.references;
  }
}

TEST(CheckPass, ReferenceLinesAndWhatTheReaderReturns) {
  const std::string wide = repeat(",a", 11300);  // exactly 100 segments of 226
  const std::string repaired = repeat(", a", 11300);
  struct Case {
    const char* name;
    std::string before;
    std::string after;
    std::string refBefore;
    Lines changeRefs;         // the reference each change entry names
    std::string overlongRef;  // the reference of the over-long-line warning, if one is due
  } cases[] = {
      {"two reference lines in a row: the second is text",
       "$$$ Ge 1:1\r\n$$$ Ge 1:2 ,a\r\nx ,a\r\n",
       "$$$ Ge 1:1\r\n$$$ Ge 1:2 , a\r\nx , a\r\n",
       "",
       {"$$$ Ge 1:1", "$$$ Ge 1:1"},
       ""},
      {"text before the first reference keeps the earlier reference",
       "x ,a\r\n$$$ Le 1:1\r\ny ,a\r\n",
       "x , a\r\n$$$ Le 1:1\r\ny , a\r\n",
       "$$$ Ex 40:38",
       {"$$$ Ex 40:38", "$$$ Le 1:1"},
       ""},
      {"an empty file gets the end-of-file line", "", "\x1a\r\n", "", {}, ""},
      {"a file ending after a reference line",
       "$$$ Ge 1:1\r\n",
       "$$$ Ge 1:1\r\n\x1a\r\n",
       "",
       {},
       ""},
      {"the reader drops empty lines",
       "$$$ Ge 1:1\r\na\r\n\r\nb\r\n\r\n\r\nc\r\n",
       "$$$ Ge 1:1\r\na\r\nb\r\n\r\nc\r\n",
       "",
       {},
       ""},
      {"a segment grown beyond 255 keeps everything", "$$$ Ge 1:1\r\n" + repeat(",a", 123) + "\r\n",
       "$$$ Ge 1:1\r\n" + repeat(", a", 123) + "\r\n", "", Lines(123, "$$$ Ge 1:1"), ""},
      {"a line of exactly 100 segments", "$$$ Ge 1:1\r\n" + wide + "\r\nz\r\n",
       "$$$ Ge 1:1\r\n" + repaired + "\r\nz\r\n", "", Lines(11300, "$$$ Ge 1:1"), ""},
      {"the rest of a longer line is carried unrepaired",
       "$$$ Ge 1:1\r\n" + wide + ",a,a\r\n$$$ Ge 1:2\r\nz\r\n",
       "$$$ Ge 1:1\r\n" + repaired + ",a,a\r\n$$$ Ge 1:2\r\nz\r\n", "", Lines(11300, "$$$ Ge 1:1"),
       "$$$ Ge 1:1"},
      {"an over-long reference line is carried whole",
       "$$$ Ge 1:1" + std::string(23000, ' ') + "!\r\n,a\r\n",
       "$$$ Ge 1:1" + std::string(23000, ' ') + "!\r\n, a\r\n",
       "",
       {"$$$ Ge 1:1"},
       "$$$ Ge 1:1" + std::string(216, ' ')},
  };
  for (const Case& c : cases) {
    CheckJob job("GEN.EXP", c.before);
    job.addEntry(",a", ", a");
    job.s.currentRef = c.refBefore;
    job.run();
    EXPECT_TRUE(job.read("GEN.EXP") == c.after) << c.name;
    EXPECT_TRUE(job.read("GEN.SAV") == c.before) << c.name;
    const Lines changes = job.section(job.msg(msg::kChangesTitle));
    Lines refs;
    for (const std::string& entry : changes)
      if (entry != job.msg(msg::kNothingToReport))
        refs.push_back(
            test::trimRight(entry.substr(1, entry.find(job.msg(msg::kSubstitutionReplaced)) - 1)));
    EXPECT_TRUE(refs == c.changeRefs) << c.name;
    const Lines warnings = job.section(job.msg(msg::kWarningsTitle));
    if (c.overlongRef.empty()) {
      EXPECT_EQ(warnings, Lines{job.msg(msg::kNothingToReport)}) << c.name;
    } else {
      EXPECT_EQ(warnings,
                (Lines{job.msg(msg::kOverlongLine) + c.overlongRef + job.msg(msg::kOverlongLineEnd),
                       job.msg(msg::kOverlongLineAdvice)}))
          << c.name;
    }
    EXPECT_EQ(job.s.job.warnCount, c.overlongRef.empty() ? 0 : 1) << c.name;
    EXPECT_EQ(job.s.job.logHasEntries, !c.overlongRef.empty()) << c.name;
  }
}

// The check pass's straightforward loop, on the files the test binds: every line through the
// long line, a reference line kept as currentRef, the line behind it repaired whatever it holds.
void checkByModel(ProgramState& s, const SubstitutionIndex& index) {
  do {
    readCheckLine(s);
    if (s.longLine.current().starts_with("$$$")) {
      s.currentRef = s.longLine.current();
      writeLongLine(s);
      readCheckLine(s);
    }
    repairLine(s, index);
    writeLongLine(s);
  } while (!s.jobFiles.sourceFile.eof());
}

// Text lines that cost the check most, each as long as the reader keeps whole: braces and
// marks without an opening brace, marks moved to an opening brace segments away, a replacement
// at almost every character.
std::string costliestLines() {
  const auto repeated = [](std::string_view pattern, size_t length) {
    std::string text;
    while (text.size() < length) text += pattern;
    return text.substr(0, length);
  };
  std::string text;
  for (const std::string& line :
       {repeated("x}) x}; x}. ", 22600), "a {note " + repeated("}.}'s}\"}", 22592),
        repeated("\"", 22600), repeated("  ,a", 22600), repeated("}", 22600)})
    text += "$$$ Ge 1:1\r\n" + line + "\r\n";
  return text;
}

TEST(CheckPass, RandomFilesComeOutAsTheStraightforwardLoopMakesThem) {
  std::mt19937 random(20030305);
  for (int file = 0; file < 5; ++file) {
    // Reference lines short and long, text lines, empty lines, lone carriage returns, runs of
    // reference lines; several buffers long, so lines straddle the refills. The last file holds
    // the costliest lines.
    std::string text;
    while (file < 4 && text.size() < 200000) {
      const auto kind = static_cast<unsigned>(random() % 10);
      if (kind < 4) {
        text += "$$$ Ge " + std::to_string(random() % 50) + ":" + std::to_string(random() % 30);
        if (kind == 0) text += std::string(random() % 400, ' ') + "x";
      } else if (kind < 9) {
        for (size_t length = random() % 300; length > 0; --length)
          text += " a,{}.\"$"[random() % 8];
      }
      text += random() % 6 == 0 ? "\r" : "\r\n";
    }
    if (file == 4) text = costliestLines();
    CheckJob job("GEN.EXP", text);
    job.addEntry(",a", ", a");
    job.addEntry("  ", " ");
    job.addEntry("$$", "$");
    job.run();

    test::TestProgram plain;
    plain.loadMessages();
    ProgramState& p = plain.state();
    p.substitutions = job.s.substitutions;
    p.job.substCount = 641;
    plain.dir().write("in.exp", text);
    p.jobFiles.sourceFile.bind("in.exp");
    p.jobFiles.sourceFile.openRead();
    for (TextFile* f : {&p.jobFiles.expFile, &p.jobFiles.lowFile, &p.jobFiles.lohFile}) {
      f->bind(f == &p.jobFiles.expFile ? "out.exp" : f == &p.jobFiles.lowFile ? "l.low" : "l.loh");
      f->create();
    }
    checkByModel(p, SubstitutionIndex(p.substitutions, p.job.substCount, p.messages));
    for (TextFile* f : {&p.jobFiles.expFile, &p.jobFiles.lowFile, &p.jobFiles.lohFile}) f->close();

    EXPECT_TRUE(job.read("GEN.EXP") == plain.dir().read("out.exp")) << "file " << file;
    EXPECT_EQ(job.section(job.msg(msg::kChangesTitle)), splitLines(plain.dir().read("l.loh")))
        << "file " << file;
    EXPECT_EQ(job.section(job.msg(msg::kWarningsTitle)), splitLines(plain.dir().read("l.low")))
        << "file " << file;
    EXPECT_EQ(job.s.currentRef.str(), p.currentRef.str()) << "file " << file;
  }
}

TEST(CheckPass, TheBackupTakesTheCaseOfTheExtensionAndReplacesAnEarlierOne) {
  struct Case {
    const char* exp;
    const char* earlier;  // an earlier backup, or nullptr
    const char* sav;
  } cases[] = {
      {"GEN.EXP", nullptr, "GEN.SAV"},   {"gen.exp", nullptr, "gen.sav"},
      {"GEN.EXP", "GEN.SAV", "GEN.SAV"}, {"GEN.EXP", "gen.sav", "gen.sav"},
      {"test.exp", nullptr, "test.sav"},
  };
  for (const Case& c : cases) {
    CheckJob job(c.exp, "$$$ Ge 1:1\r\n,a\r\n");
    job.addEntry(",a", ", a");
    if (c.earlier != nullptr) job.program.dir().write(c.earlier, "earlier backup");
    job.run();
    EXPECT_EQ(job.read(c.exp), "$$$ Ge 1:1\r\n, a\r\n") << c.exp;
    EXPECT_EQ(job.read(c.sav), "$$$ Ge 1:1\r\n,a\r\n") << c.exp;
    EXPECT_EQ(job.log()[7], job.msg(msg::kBackupLabel) + c.sav) << c.exp;
    const auto files = job.files();
    EXPECT_EQ(std::count_if(files.begin(), files.end(),
                            [](const std::string& name) {
                              return name.size() > 4 &&
                                     (name.ends_with(".SAV") || name.ends_with(".sav"));
                            }),
              1)
        << c.exp;
  }
}

TEST(CheckPass, AUserFileNamedTestExpSurvives) {
  CheckJob job("GEN.EXP", "$$$ Ge 1:1\r\n,a\r\n");
  job.addEntry(",a", ", a");
  job.program.dir().write("test.exp", "the user's own text\r\n");
  job.run();
  EXPECT_EQ(job.read("test.exp"), "the user's own text\r\n");
  EXPECT_EQ(job.read("GEN.EXP"), "$$$ Ge 1:1\r\n, a\r\n");
  EXPECT_EQ(job.files(), (std::vector<std::string>{"GEN.EXP", "GEN.LOG", "GEN.SAV", "messages.txt",
                                                   "test.exp"}));
}

// An EXP file as a Linux or Windows editor saves it: line feeds alone, a byte order mark, both.
// The check gives what it gives for the CR LF file, the backup is the file as it was (a second
// name of it, or a copy where there are no hard links), and nothing is appended.
TEST(CheckPass, AUnixTextOrOneWithAByteOrderMarkIsCheckedAsItsDosTwin) {
  const std::string dos = "$$$ Ge 1:1\r\nx ,a y\r\n$$$ Ge 1:2\r\n\r\nend\r\n";
  const std::string checked = "$$$ Ge 1:1\r\nx , a y\r\n$$$ Ge 1:2\r\nend\r\n";
  const std::string unix = "$$$ Ge 1:1\nx ,a y\n$$$ Ge 1:2\n\nend\n";
  const std::string mark = "\xEF\xBB\xBF";
  Lines dosLog;
  const struct {
    const char* name;
    std::string bytes;
  } originals[] = {
      {"cr lf", dos}, {"lf", unix}, {"mark, cr lf", mark + dos}, {"mark, lf", mark + unix}};
  for (const auto& original : originals) {
    for (const bool hardLinks : {true, false}) {
      CheckJob job("GEN.EXP", original.bytes);
      job.addEntry(",a", ", a");
      test::FileFaults faults(job.s.files);
      faults.setHardLinks(hardLinks);
      job.run();
      EXPECT_EQ(job.read("GEN.EXP"), checked) << original.name << ", links " << hardLinks;
      EXPECT_EQ(job.read("GEN.SAV"), original.bytes) << original.name << ", links " << hardLinks;
      Lines log = job.log();
      EXPECT_EQ(log.at(9), " " + job.msg(63) + "1") << original.name;
      log.at(3) = "(the directory)";
      if (dosLog.empty()) dosLog = log;
      EXPECT_EQ(log, dosLog) << original.name << ", links " << hardLinks;
    }
  }
}

// Every file operation of a check job fails in turn, with and without hard links: the EXP name
// always holds the old or the new text whole, the backup the earlier backup or the old text,
// and no temporary file is left.
TEST(CheckPass, AFailureAtAnyStepLeavesTheTextWholeAndNoTemporaryFile) {
  // More than one buffer of text, so that reads and writes repeat.
  const std::string before = repeat("$$$ Ge 1:1\r\nx ,a y\r\n", 4000);
  const std::string after = repeat("$$$ Ge 1:1\r\nx , a y\r\n", 4000);
  for (const bool hardLinks : {true, false}) {
    bool completed = false;
    for (long n = 1; !completed; ++n) {
      ASSERT_LT(n, 500) << "the job never completed";
      CheckJob job("GEN.EXP", before);
      job.program.dir().write("GEN.SAV", "earlier backup");
      job.addEntry(",a", ", a");
      test::FileFaults faults(job.s.files);
      faults.setHardLinks(hardLinks);
      job.open();
      faults.failOperation(n);
      // As the job dispatch runs it: the failure ends the job, whose temporary files go.
      const std::optional<FatalIoError> failure = runGuardedJob(job.s, [](ProgramState& s) {
        runExpCheck(s);
        closeJobLogs(s);
      });
      completed = !failure;
      if (failure) {
        EXPECT_EQ(failure->code, FaultPlan::kInjectedError);
      }
      faults.failOperation(0);
      const std::string exp = job.read("GEN.EXP");
      const std::string sav = job.read("GEN.SAV");
      EXPECT_TRUE(exp == before || exp == after) << "operation " << n << " links " << hardLinks;
      EXPECT_TRUE(sav == "earlier backup" || sav == before) << "operation " << n;
      for (const std::string& name : job.files())
        EXPECT_FALSE(name.starts_with(".")) << name << " left at operation " << n;
      if (completed) {
        EXPECT_EQ(exp, after) << "links " << hardLinks;
        EXPECT_EQ(sav, before) << "links " << hardLinks;
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran

namespace kelvoran {
namespace {

// A Ctrl-Z ends the text; a file that goes on behind one is not checked, since its rest would be
// lost: the EXP file and its backup stay, and the job log and the screen say where the text ends.
// The usual end of a DOS file is checked as ever.
TEST(CheckPass, AFileThatGoesOnBehindACtrlZIsLeftAsItIs) {
  const struct Case {
    std::string text;
    bool checked;
  } cases[] = {
      {"$$$ Ge 1:1\r\nx ,a\r\n\x1a$$$ Ge 1:2\r\nthe rest\r\n", false},
      {"$$$ Ge 1:1\r\nx ,a\r\n\x1a\r\n", true},
  };
  for (const Case& c : cases) {
    CheckJob job("GEN.EXP", c.text, c.checked ? "" : "x");
    job.program.dir().write("GEN.SAV", "earlier backup");
    job.addEntry(",a", ", a");
    job.open();
    EXPECT_EQ(runExpCheck(job.s), c.checked);
    closeJobLogs(job.s);
    const std::string log = job.read("GEN.LOG");
    const std::string notice = " Not checked: the text ends at a Ctrl-Z in line 3.";
    EXPECT_EQ(job.read("GEN.EXP") == c.text, !c.checked);
    EXPECT_EQ(job.read("GEN.SAV") == "earlier backup", !c.checked);
    EXPECT_EQ(log.find(notice) != std::string::npos, !c.checked) << log;
    EXPECT_EQ(log.find(job.msg(msg::kBackupLabel)) != std::string::npos, c.checked) << log;
    EXPECT_EQ(log.find(job.msg(msg::kSubstitutionReplaced)) != std::string::npos, c.checked)
        << "the entries of changes never made are gone: " << log;
    if (!c.checked) {
      EXPECT_EQ(job.program.row(3), " " + notice + job.msg(msg::kPressAnyKey));
    }
    EXPECT_EQ(job.program.keys().keysLeft(), 0u);
  }
}

// An EXP name that is a symbolic link: the file it leads to gets the checked text and keeps its
// permission bits, the link stays a link, and the backup stands beside the link.
TEST(CheckPass, ALinkedExpFileIsCheckedWhereItLeadsAndItsBackupStandsBesideTheLink) {
  CheckJob job("texts/REAL.EXP", "$$$ Ge 1:1\r\nx ,a\r\n");
  const std::filesystem::path dir = job.program.dir().path();
  std::filesystem::permissions(dir / "texts/REAL.EXP", std::filesystem::perms(0640));
  if (!test::makeSymlink("texts/REAL.EXP", dir / "GEN.EXP"))
    GTEST_SKIP() << "the system makes no symbolic links here";
  job.addEntry(",a", ", a");
  EXPECT_TRUE(test::runCheckJobOn(job.s, "GEN.EXP"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "GEN.EXP"));
  EXPECT_EQ(job.read("texts/REAL.EXP"), "$$$ Ge 1:1\r\nx , a\r\n");
  EXPECT_EQ(std::filesystem::status(dir / "texts/REAL.EXP").permissions(),
            std::filesystem::perms(0640));
  EXPECT_EQ(job.read("GEN.SAV"), "$$$ Ge 1:1\r\nx ,a\r\n");
  EXPECT_FALSE(job.program.dir().exists("texts/REAL.SAV"));
}

}  // namespace
}  // namespace kelvoran
