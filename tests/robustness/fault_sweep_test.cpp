// Every file operation of a job, failed in turn, with an earlier EXP file, job log and backup
// beside the source: whatever fails, the job ends and the program does not. Every file the user
// had is as it was or the job's whole new version, no working or temporary file stands under any
// name, the program is back at the grid with the reason on the screen, and a second job there
// runs normally. Each kind of job runs on the small texts of demo/. A folder that refuses every
// new name (a write-protected one) changes nothing either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/driver.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "file_faults.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/io_error.h"
#include "platform/screen_buffer.h"
#include "platform/scripted.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran::test {
namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;

// The files of a directory; the directory's own path, which a job log names, as "<dir>", so that
// runs in different directories compare.
Tree readTree(const fs::path& dir) {
  Tree tree;
  const std::string path = dir.string();
  for (const auto& item : fs::directory_iterator(dir)) {
    std::string contents = item.is_directory() ? "<dir>" : readFile(item.path());
    for (size_t at = contents.find(path); at != std::string::npos; at = contents.find(path, at))
      contents.replace(at, path.size(), "<dir>");
    tree[item.path().filename().string()] = contents;
  }
  return tree;
}

// The text of message n as the shipped table holds it (line 2 of its record), without its line
// end.
std::string shippedMessage(int n) {
  std::ifstream in(shareDir() / "messages.txt", std::ios::binary);
  std::string line;
  for (int i = 0; i < 2 * n; ++i) std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// A working or temporary file of a job, under the names it has now or had before.
bool isWorkingFile(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name.starts_with(".kelvoran-") || upper.ends_with(".LOW") || upper.ends_with(".LOH") ||
         name == "test.exp" || name == "exptemp.tmp";
}

// Answers the program as a user would: at the intro notice a key; at the grid the scenario's
// keys to its file and of the first job (with the failure armed), then, back at the grid, the
// same keys for a second job; then the quit. A notice of a failed job takes a key and drops the
// rest of that job's keys. Where the program waits for anything else (the offer of the job log, a
// notice), Esc and N in turn. The tree is taken each time the program is back at the grid. The
// scripted console asks it for every key, with the screen it was last shown.
class SweepAnswers {
 public:
  SweepAnswers(std::string_view keys, test::FileFaults& files, long failAt)
      : keys_(parseKeyScript(keys)), files_(files), failAt_(failAt) {}

  uint8_t operator()(const ScreenBuffer& shown) {
    if (++count_ > 5000) throw ScriptExhausted("the run does not end");
    const std::string row3 = shown.rowText(3);
    const std::string row4 = shown.rowText(4);
    const bool atGrid = row3.find(gridHelp_) != std::string::npos;
    if (row4.find(texts::kUnfinishedFilesStand.substr(1)) != std::string::npos) {
      failureRows_.push_back(row3);
      next_ = keys_.size();
      return 'x';
    }
    switch (phase_) {
      case Phase::Start:
        if (!atGrid) return 'x';
        files_.failOperation(failAt_);
        phase_ = Phase::First;
        break;
      case Phase::First:
        if (next_ < keys_.size() || !atGrid) break;
        files_.failOperation(0);
        operations_ = files_.operationCount();
        afterFirst_ = readTree(fs::current_path());
        failuresInFirst_ = failureRows_.size();
        phase_ = Phase::Second;
        next_ = 0;
        break;
      case Phase::Second:
        if (next_ < keys_.size() || !atGrid) break;
        afterSecond_ = readTree(fs::current_path());
        phase_ = Phase::Quit;
        break;
      case Phase::Quit:
        break;
    }
    if (phase_ == Phase::Quit) return (count_ % 2) ? 27 : 'J';
    if (next_ < keys_.size()) return static_cast<uint8_t>(keys_[next_++]);
    return (count_ % 2) ? 27 : 'n';
  }

  enum class Phase { Start, First, Second, Quit };
  Phase phase() const { return phase_; }
  long operations() const { return operations_; }
  const Tree& afterFirst() const { return afterFirst_; }
  const Tree& afterSecond() const { return afterSecond_; }
  const std::vector<std::string>& failureRows() const { return failureRows_; }
  size_t failuresInFirst() const { return failuresInFirst_; }

 private:
  std::vector<int> keys_;
  test::FileFaults& files_;
  long failAt_;
  const std::string gridHelp_ = shippedMessage(1);
  Phase phase_ = Phase::Start;
  size_t next_ = 0;
  int count_ = 0;
  long operations_ = 0;
  Tree afterFirst_, afterSecond_;
  std::vector<std::string> failureRows_;
  size_t failuresInFirst_ = 0;
};

struct Scenario {
  const char* name;
  std::vector<const char*> files;    // from demo/
  std::vector<const char*> earlier;  // an earlier EXP file, job log and backup
  const char* navigate;              // at the grid, from its first entry to the file
  const char* job;                   // the keys of one job on the file
  // Whether a second job on the first one's results gives what it gives after a clean first
  // job: a conversion does, a check of its own result does not.
  bool repeatable;
};

const Scenario kScenarios[] = {
    {"layout1 checked",
     {"GENESIS.TXT"},
     {"GENESIS.EXP", "GENESIS.LOG", "GENESIS.SAV"},
     "<Right><Right>",
     "<Enter>J",
     true},
    {"layout3",
     {"john.txt"},
     {"john.exp", "john.log", "john.sav"},
     "<Right><Right>",
     "<Enter>n",
     true},
    {"layout2",
     {"plain.txt"},
     {"plain.exp", "plain.log", "plain.sav"},
     "<Right><Right><Right>",
     "<Enter>On",
     true},
    {"list checked",
     {"RUTH.LIS", "ruth1.txt", "ruth2.txt"},
     {"RUTH.EXP", "RUTH.LOG", "RUTH.SAV"},
     "<Right><Right>",
     "<Enter>J",
     true},
    {"rtf",
     {"notes.rtf"},
     {"notes.exp", "notes.log", "notes.sav"},
     "<Right><Right><Right>",
     "<Enter>",
     true},
    {"check", {"psalm.exp"}, {"psalm.log", "psalm.sav"}, "<Right><Right>", "<Enter>J", false},
    {"exp viewer", {"psalm.exp"}, {"psalm.log"}, "<Right><Right>", "vvvu<Esc>", true},
    {"log viewer", {"GENESIS.TXT"}, {"GENESIS.LOG"}, "<Right>", "L<Esc>", true},
};

struct Outcome {
  SweepAnswers::Phase phase;
  long operations;
  Tree before, afterFirst, afterSecond;
  std::vector<std::string> failureRows;
  size_t failuresInFirst;
};

// One run of the scenario in a fresh directory; failAt 0 injects nothing, refuse makes the
// folder refuse every new name once the grid shows.
Outcome run(const Scenario& scenario, long failAt, bool refuse = false) {
  TempDir dir;
  dir.addReferenceFiles();
  const fs::path demo = fs::path(KELVORAN_SOURCE_DIR) / "demo";
  for (const char* name : scenario.files) fs::copy_file(demo / name, dir.path() / name);
  for (const char* name : scenario.earlier)
    dir.write(name, "$$$ an earlier " + std::string(name) + "\r\nkept by the user\r\n");
  FileSystem files;
  test::FileFaults faults(files);
  SweepAnswers answers(std::string(scenario.navigate) + scenario.job, faults, failAt);
  ScriptedConsole keys("");
  keys.answerWith([&answers](const ScreenBuffer& shown) { return answers(shown); });
  Console console(keys);
  FixedClock clock(kTestTime);
  auto state = std::make_unique<ProgramState>(console, files, clock);
  Outcome outcome;
  outcome.before = readTree(dir.path());
  faults.refuseChanges(refuse);
  try {
    EXPECT_EQ(runProgram(*state), 0) << scenario.name << " at " << failAt;
  } catch (const FatalIoError& error) {
    ADD_FAILURE() << scenario.name << " at " << failAt
                  << ": the program ended with: " << texts::runtimeErrorText(error);
  }
  state.reset();
  outcome.phase = answers.phase();
  outcome.operations = answers.operations();
  outcome.afterFirst = answers.afterFirst();
  outcome.afterSecond = answers.afterSecond();
  outcome.failureRows = answers.failureRows();
  outcome.failuresInFirst = answers.failuresInFirst();
  return outcome;
}

// The names whose files differ between two trees, for a failure's message.
std::string differences(const Tree& a, const Tree& b) {
  std::string names;
  for (const auto& [name, contents] : a)
    if (!b.count(name) || b.at(name) != contents) names += " " + name;
  for (const auto& [name, contents] : b)
    if (!a.count(name)) names += " " + name;
  return names.empty() ? " (none)" : names;
}

// Every file the user had still stands, as it was or as a whole version the clean job wrote, and
// no other name stands but those the clean job left.
void expectOldOrNew(const Outcome& faulty, const Outcome& clean, const std::string& at) {
  for (const auto& [name, contents] : faulty.before)
    EXPECT_TRUE(faulty.afterFirst.count(name)) << at << ": " << name << " is gone";
  for (const auto& [name, contents] : faulty.afterFirst) {
    EXPECT_FALSE(isWorkingFile(name)) << at << ": a working file stands: " << name;
    const bool old = faulty.before.count(name) && faulty.before.at(name) == contents;
    // A checked conversion replaces its EXP file twice: the converted text, which the clean job
    // keeps as its backup, is a whole version of the job's too.
    bool whole = false;
    for (const auto& [cleanName, cleanContents] : clean.afterFirst)
      whole = whole || (cleanContents == contents && (cleanName == name || name.ends_with("EXP")));
    EXPECT_TRUE(old || whole) << at << ": " << name << " is neither the old nor the new file";
  }
}

TEST(FaultSweep, AFailedOperationEndsTheJobAndLeavesTheUsersFilesWhole) {
  const std::string injected = "Runtime error 5: " + systemErrorText(5) + " (";
  for (const Scenario& scenario : kScenarios) {
    const Outcome clean = run(scenario, 0);
    ASSERT_EQ(clean.phase, SweepAnswers::Phase::Quit) << scenario.name;
    ASSERT_GT(clean.operations, 0) << scenario.name;
    ASSERT_TRUE(clean.failureRows.empty()) << scenario.name;
    ASSERT_TRUE(clean.afterFirst != clean.before || scenario.job[0] != '<')
        << scenario.name << ": the clean job changes files";
    long failedJobs = 0;
    for (long n = 1; n <= clean.operations; ++n) {
      const std::string at = std::string(scenario.name) + ", operation " + std::to_string(n);
      const Outcome faulty = run(scenario, n);
      ASSERT_EQ(faulty.phase, SweepAnswers::Phase::Quit) << at << ": the program left the grid";
      expectOldOrNew(faulty, clean, at);
      for (const std::string& row : faulty.failureRows) {
        EXPECT_NE(row.find(injected), std::string::npos) << at << ": " << row;
        EXPECT_EQ(row.find(".kelvoran-"), std::string::npos) << at << ": " << row;
      }
      if (!faulty.failureRows.empty()) ++failedJobs;
      EXPECT_EQ(faulty.failureRows.size(), faulty.failuresInFirst)
          << at << ": the second job failed too";
      for (const auto& [name, contents] : faulty.afterSecond)
        EXPECT_FALSE(isWorkingFile(name)) << at << ": after the second job: " << name;
      if (scenario.repeatable) {
        EXPECT_TRUE(faulty.afterSecond == clean.afterSecond)
            << at << ": the second job left other files:"
            << differences(faulty.afterSecond, clean.afterSecond);
      }
    }
    EXPECT_GT(failedJobs, 0) << scenario.name << ": no failure reached the notice";
  }
}

// A write-protected folder (CI runs as root: the tests' fault plan refuses every change): no job
// changes anything, and each says why, with the grid back afterwards.
TEST(FaultSweep, AFolderThatRefusesNewNamesKeepsEverythingAsItWas) {
  const int refusal = test::accessRefusalError();
  const std::string refused = systemErrorText(refusal);
  for (const Scenario& scenario : kScenarios) {
    const Outcome outcome = run(scenario, 0, true);
    ASSERT_EQ(outcome.phase, SweepAnswers::Phase::Quit) << scenario.name;
    EXPECT_TRUE(outcome.afterFirst == outcome.before)
        << scenario.name << ":" << differences(outcome.afterFirst, outcome.before);
    EXPECT_TRUE(outcome.afterSecond == outcome.before)
        << scenario.name << ":" << differences(outcome.afterSecond, outcome.before);
    for (const std::string& row : outcome.failureRows)
      EXPECT_NE(row.find("Runtime error " + std::to_string(refusal) + ": " + refused),
                std::string::npos)
          << row;
  }
}

}  // namespace
}  // namespace kelvoran::test
