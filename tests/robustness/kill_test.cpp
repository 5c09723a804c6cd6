// The check pass and the conversions killed (SIGKILL) at many points of their runs on texts of a
// few MB: at every moment the EXP name holds the old text or the new one, whole, the job log the
// old or the new log, and a backup under the SAV name is the old text. A killed run cannot
// remove its temporary files; they are hidden, and the next job in the directory removes them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_offer.h"
#include "convert/layout1.h"
#include "convert/layout_detection.h"
#include "convert/rtf.h"
#include "core/program_state.h"
#include "data/message_table.h"
#include "data/substitution_table.h"
#include "file_faults.h"
#include "job_runs.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/scripted.h"
#include "platform/temp_files.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 24;

// About 4 MB of verses with places the repair rules change: a mark behind a closing brace, a
// blank before a point.
std::string largeExpText() {
  std::string text;
  for (int chapter = 1; text.size() < 4 * 1024 * 1024; ++chapter)
    for (int verse = 1; verse <= 50; ++verse)
      text += "$$$ Ge " + std::to_string(chapter) + ":" + std::to_string(verse) +
              "\r\nIn the beginning {God created} , the heaven and the earth . And the earth "
              "was without form, and void; and darkness was upon the face of the deep.\r\n";
  return text;
}

// `job` on a program state in the current directory, as the grid starts it, with the shipped
// messages and substitution list and `keys` answering its questions; in a child, which ends with
// the job: status 1 where it threw, else the job's own.
pid_t startJob(std::string_view keys, const std::function<int(ProgramState&)>& job,
               const std::function<void(test::FileFaults&)>& arrange = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  int status = 0;
  try {
    ScriptedConsole script(keys);
    Console console(script);
    FileSystem files;
    test::FileFaults faults(files);
    if (arrange) arrange(faults);
    const FixedClock clock(test::kTestTime);
    ProgramState s(console, files, clock);
    loadMessageTable(s);
    loadSubstitutionTable(s);
    status = job(s);
  } catch (...) {
    status = 1;
  }
  _exit(status);
}

// The whole check job on `name`.
pid_t startCheck(const std::string& name = "BIG.EXP",
                 const std::function<void(test::FileFaults&)>& arrange = {}) {
  return startJob(
      "",
      [&](ProgramState& s) {
        test::runCheckJobOn(s, name);
        return 0;
      },
      arrange);
}

std::vector<std::string> tempFiles(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(dir)) {
    const std::string name = item.path().filename().string();
    if (name.starts_with(".kelvoran-")) names.push_back(name);
  }
  return names;
}

void sleepFor(Clock::duration delay) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count();
  timespec pause{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  while (nanosleep(&pause, &pause) != 0) {
  }
}

TEST(KillDuringCheck, TheExpNameHoldsTheOldOrTheNewTextWhole) {
  test::TempDir dir;
  dir.addReferenceFiles();
  const std::string old = largeExpText();
  dir.write("BIG.EXP", old);

  // One whole run gives the checked text and the length of a run.
  const Clock::time_point start = Clock::now();
  int wstatus = 0;
  waitpid(startCheck(), &wstatus, 0);
  const Clock::duration runTime = Clock::now() - start;
  ASSERT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
  const std::string checked = dir.read("BIG.EXP");
  ASSERT_NE(checked, old) << "the check changes the text";
  EXPECT_EQ(dir.read("BIG.SAV"), old);
  EXPECT_TRUE(tempFiles(dir.path()).empty());

  int killedRunning = 0, killedAfterRename = 0;
  for (int i = 0; i < kKills; ++i) {
    dir.write("BIG.EXP", old);
    fs::remove(dir.path() / "BIG.SAV");
    const std::vector<std::string> before = tempFiles(dir.path());
    // Delays spread over the whole run and a little beyond it.
    const pid_t child = startCheck();
    sleepFor(runTime * (i + 1) / kKills * 11 / 10);
    kill(child, SIGKILL);
    waitpid(child, &wstatus, 0);
    const bool killed = WIFSIGNALED(wstatus);
    if (!killed) {
      EXPECT_EQ(WEXITSTATUS(wstatus), 0);
    }

    const std::string exp = dir.read("BIG.EXP");
    const bool isOld = exp == old;
    EXPECT_TRUE(isOld || exp == checked) << "kill " << i << ": " << exp.size() << " bytes";
    if (dir.exists("BIG.SAV")) {
      EXPECT_EQ(dir.read("BIG.SAV"), old) << "kill " << i;
    }
    // Only a killed run leaves files: the new versions of the EXP file and the job log, the two
    // working logs, and the second name of the backup when the kill came between the two steps
    // that make it. A run that got as far as making its own removed the ones left before it.
    const std::vector<std::string> left = tempFiles(dir.path());
    EXPECT_LE(left.size(), killed ? 5u : 0u) << "kill " << i;
    bool ownLeft = false;
    for (const std::string& name : left) {
      const bool own = name.find(std::string("-").append(std::to_string(child)).append("-")) !=
                       std::string::npos;
      ownLeft = ownLeft || own;
      EXPECT_TRUE(own || std::find(before.begin(), before.end(), name) != before.end())
          << "kill " << i << ": " << name;
    }
    for (const std::string& name : before)
      EXPECT_FALSE(ownLeft && dir.exists(name)) << "kill " << i << ": " << name;
    if (killed && isOld) ++killedRunning;
    if (killed && !isOld) ++killedAfterRename;
  }
  std::cout << "[ kills  ] " << kKills << " kills over a run of "
            << std::chrono::duration_cast<std::chrono::milliseconds>(runTime).count()
            << " ms: " << killedRunning << " left the old text, " << killedAfterRename
            << " the checked text after the rename\n";
  EXPECT_GT(killedRunning, 0) << "no kill came while the check ran";

  // A run to its end removes what the last killed run left.
  dir.write("BIG.EXP", old);
  waitpid(startCheck(), &wstatus, 0);
  EXPECT_TRUE(tempFiles(dir.path()).empty());
  EXPECT_EQ(dir.read("BIG.EXP"), checked);
}

}  // namespace
}  // namespace kelvoran

namespace kelvoran {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// About 4 MB of layout #1 verses.
std::string largeLayout1Text() {
  std::string text = "$$$ Ge\r\n";
  while (text.size() < 4 * 1024 * 1024)
    for (int verse = 1; verse <= 50; ++verse)
      text += std::to_string(verse) +
              " In the beginning God created the heaven and the earth. And the earth was "
              "without form, and void.\r\n";
  return text;
}

// About 4 MB of an RTF document with an entry marker every fifty paragraphs.
std::string largeRtfDocument() {
  std::string text = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard ";
  for (int entry = 1; text.size() < 4 * 1024 * 1024; ++entry) {
    text += "$$$ Entry " + std::to_string(entry) + "\\par\r\n";
    for (int paragraph = 0; paragraph < 50; ++paragraph)
      text += "{\\b In the beginning} God created the {\\i heaven} and the earth.\\par\r\n";
  }
  return text + "}";
}

// The whole conversion of `source`, the check declined.
pid_t startConversion(const std::string& source) {
  return startJob("nx", [&](ProgramState& s) {
    s.fileName = source;
    if (source.ends_with(".TXT")) {
      detectTxtLayout(s);
      convertLayout1(s);
      offerCheckPass(s);
    } else {
      convertRtf(s);
    }
    return s.job.jobDone ? 0 : 2;
  });
}

int waitFor(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(KillDuringConversion, TheExpNameAndTheJobLogHoldTheOldOrTheNewTextWhole) {
  const struct Case {
    const char* source;
    std::string text;
  } cases[] = {{"BIG.TXT", largeLayout1Text()}, {"BIG.RTF", largeRtfDocument()}};
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.addReferenceFiles();
    dir.write(c.source, c.text);
    const std::string oldExp = "$$$ Ge 1:1\r\nan earlier EXP file, edited by hand\r\n";
    const std::string oldLog = "an earlier job log\r\n";
    dir.write("BIG.EXP", oldExp);
    dir.write("BIG.LOG", oldLog);

    const Clock::time_point start = Clock::now();
    const int status = waitFor(startConversion(c.source));
    const Clock::duration runTime = Clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.source;
    const std::string newExp = dir.read("BIG.EXP");
    const std::string newLog = dir.read("BIG.LOG");
    ASSERT_GT(newExp.size(), 1024u * 1024u) << c.source;

    int killedBefore = 0;
    for (int i = 0; i < kKills; ++i) {
      dir.write("BIG.EXP", oldExp);
      dir.write("BIG.LOG", oldLog);
      const pid_t child = startConversion(c.source);
      sleepFor(runTime * (i + 1) / kKills * 11 / 10);
      kill(child, SIGKILL);
      const bool killed = WIFSIGNALED(waitFor(child));
      const std::string exp = dir.read("BIG.EXP");
      const std::string log = dir.read("BIG.LOG");
      EXPECT_TRUE(exp == oldExp || exp == newExp)
          << c.source << ", kill " << i << ": " << exp.size() << " bytes";
      EXPECT_TRUE(log == oldLog || log == newLog) << c.source << ", kill " << i;
      EXPECT_TRUE(log == oldLog || exp == newExp) << "the log only after its EXP file";
      for (const char* working : {"BIG.LOW", "BIG.LOH", "exptemp.tmp"})
        EXPECT_FALSE(dir.exists(working)) << c.source << ", kill " << i << ": " << working;
      EXPECT_EQ(dir.read(c.source), c.text);
      if (killed && exp == oldExp) ++killedBefore;
    }
    EXPECT_GT(killedBefore, 0) << c.source << ": no kill came while the job ran";

    // A job to its end removes what the killed ones left.
    waitFor(startConversion(c.source));
    EXPECT_TRUE(tempFiles(dir.path()).empty()) << c.source;
    EXPECT_EQ(dir.read("BIG.EXP"), newExp);
  }
}

bool sameInode(const fs::path& a, const fs::path& b) {
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_ino == second.st_ino && first.st_dev == second.st_dev;
}

// The check job stopped by SIGKILL before each of its file operations in turn, the commit's
// links and renames among them, with and without hard links: EXP is the earlier or the checked
// text, SAV the earlier backup or the earlier EXP text, never the same file as EXP; and once the
// next run has cleaned up, a checked EXP file has the earlier text as its backup, no hidden file
// is left but a copy in waiting, and no text is gone.
TEST(KillDuringCheck, AKillAtEveryStepOfTheCommitLosesNoText) {
  const std::string old = "$$$ Ge 1:1\r\nIn the beginning {God created} , the heaven .\r\n";
  const std::string earlierSav = "$$$ Ge 1:1\r\nan earlier backup\r\n";
  for (const bool hardLinks : {true, false}) {
    test::TempDir dir;
    dir.addReferenceFiles();
    const auto reset = [&] {
      fs::remove(dir.path() / "GEN.EXP");
      dir.write("GEN.EXP", old);
      fs::remove(dir.path() / "GEN.SAV");
      dir.write("GEN.SAV", earlierSav);
    };
    reset();
    // A whole run in this process gives the checked text and the number of operations.
    long operations = 0;
    {
      ScriptedConsole script("");
      Console console(script);
      FileSystem files;
      test::FileFaults faults(files);
      faults.setHardLinks(hardLinks);
      const FixedClock clock(test::kTestTime);
      ProgramState s(console, files, clock);
      loadMessageTable(s);
      loadSubstitutionTable(s);
      const long before = faults.operationCount();
      test::runCheckJobOn(s, "GEN.EXP");
      operations = faults.operationCount() - before;
    }
    const std::string checked = dir.read("GEN.EXP");
    ASSERT_NE(checked, old);
    ASSERT_EQ(dir.read("GEN.SAV"), old);
    int checkedWithEarlierBackup = 0;
    for (long stop = 1; stop <= operations + 1; ++stop) {
      reset();
      const int status = waitFor(startCheck("GEN.EXP", [&](test::FileFaults& faults) {
        faults.setHardLinks(hardLinks);
        const long start = faults.operationCount();
        faults.watchOperations([=](long n) {
          if (n - start == stop) raise(SIGKILL);
        });
      }));
      const std::string at =
          "links " + std::to_string(hardLinks) + ", stop " + std::to_string(stop);
      EXPECT_TRUE(WIFSIGNALED(status) || stop > operations) << at;
      const std::string exp = dir.read("GEN.EXP");
      const std::string sav = dir.read("GEN.SAV");
      EXPECT_TRUE(exp == old || exp == checked) << at;
      EXPECT_TRUE(sav == earlierSav || sav == old) << at;
      EXPECT_FALSE(sameInode(dir.path() / "GEN.EXP", dir.path() / "GEN.SAV")) << at;
      if (exp == checked && sav == earlierSav) ++checkedWithEarlierBackup;

      removeStaleTempFiles(dir.path().string());
      const std::string expAfter = dir.read("GEN.EXP");
      const std::string savAfter = dir.read("GEN.SAV");
      EXPECT_EQ(expAfter, exp) << at;
      bool copyKept = false;
      for (const std::string& name : tempFiles(dir.path())) {
        // Without hard links, a copy in waiting is kept: it cannot tell whether its run got as
        // far as the checked text's commit, after which it is the earlier text's only copy.
        EXPECT_TRUE(!hardLinks && name.find(".cpy-") != std::string::npos) << at << ": " << name;
        EXPECT_EQ(dir.read(name), old) << at << ": " << name;
        copyKept = true;
        fs::remove(dir.path() / name);
      }
      EXPECT_EQ(savAfter, expAfter == old || copyKept ? earlierSav : old) << at;
    }
    EXPECT_GT(checkedWithEarlierBackup, 0) << "links " << hardLinks << ": no stop between the "
                                           << "checked text's commit and the backup's";
  }
}

}  // namespace
}  // namespace kelvoran
