// Every file operation of a job, failed in turn: whatever fails, the run ends cleanly (the
// fatal I/O report, or the flag or message the program answers such a failure with), no
// temporary file is left, every source is unchanged and an EXP file under check holds its old
// or its new text, whole. Each kind of job runs on the small texts of demo/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/driver.h"
#include "core/program_state.h"
#include "platform/io_error.h"
#include "platform/temp_files.h"
#include "test_support.h"

namespace kelvoran::test {
namespace {

namespace fs = std::filesystem;

struct Scenario {
  const char* name;
  std::vector<const char*> files;  // from demo/
  const char* keys;
  const char* checkedExp;  // the EXP file a check replaces, or ""
};

const Scenario kScenarios[] = {
    {"layout1_checked", {"GENESIS.TXT"}, "x<Right><Enter>J", ""},
    {"layout3", {"john.txt"}, "x<Right><Enter>n", ""},
    {"layout2", {"plain.txt"}, "x<Right><Right><Enter>On", ""},
    {"list", {"RUTH.LIS", "ruth1.txt", "ruth2.txt"}, "x<Right><Right><Enter>n", ""},
    {"rtf", {"notes.rtf"}, "x<Right><Right><Enter>", ""},
    {"check", {"psalm.exp"}, "x<Right><Right><Enter>J", "psalm.exp"},
    {"exp_viewer", {"psalm.exp"}, "x<Right><Right>vvvu", ""},
    {"log_viewer", {"GENESIS.TXT", "GENESIS.LOG"}, "x<Right>L", ""},
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  long operations = 0;
  std::map<std::string, std::string> tree;
};

// One run of the scenario in a fresh directory; failAt 0 injects nothing.
Outcome run(const Scenario& scenario, long failAt) {
  TempDir dir;
  dir.addReferenceFiles();
  const fs::path demo = fs::path(KELVORAN_SOURCE_DIR) / "demo";
  for (const char* name : scenario.files) {
    if (fs::exists(demo / name))
      fs::copy_file(demo / name, dir.path() / name);
    else
      dir.write(name, "$$$ an earlier job log\r\n");
  }
  // The scenario's keys, then Esc and J for ever (leave the grid, say yes to the quit question,
  // any key at the farewell), so that a run ends whatever a failure made the program ask.
  ScriptedConsole keys(scenario.keys);
  keys.repeatWhenDone("<Esc>J", 2000);
  Console console(keys);
  FileSystem files;
  FixedClock clock(kTestTime);
  auto state = std::make_unique<ProgramState>(console, files, clock);
  files.failOperation(failAt);
  try {
    runProgram(*state);
  } catch (const FatalIoError& error) {
    removeTempFilesNow();
    EXPECT_EQ(error.code, FileSystem::kInjectedError) << scenario.name << " at " << failAt;
  }
  Outcome outcome;
  outcome.operations = files.operationCount();
  state.reset();
  for (const auto& item : fs::directory_iterator(dir.path()))
    outcome.tree[item.path().filename().string()] = readFile(item.path());
  return outcome;
}

TEST(FaultSweep, EveryFailedOperationLeavesTheUsersFilesWhole) {
  const fs::path demo = fs::path(KELVORAN_SOURCE_DIR) / "demo";
  for (const Scenario& scenario : kScenarios) {
    const Outcome clean = run(scenario, 0);
    ASSERT_GT(clean.operations, 0) << scenario.name;
    const std::string exp = scenario.checkedExp;
    for (long n = 1; n <= clean.operations; ++n) {
      const Outcome faulty = run(scenario, n);
      const std::string at = std::string(scenario.name) + ", operation " + std::to_string(n);
      for (const auto& [name, contents] : faulty.tree) {
        EXPECT_TRUE(name.rfind(".kelvoran-", 0) != 0 && name != "test.exp" && name != "exptemp.tmp")
            << at << ": temporary file left: " << name;
      }
      for (const char* source : scenario.files) {
        if (!fs::exists(demo / source) || source == exp) continue;
        EXPECT_EQ(faulty.tree.count(source) ? faulty.tree.at(source) : "<gone>",
                  readFile(demo / source))
            << at << ": source changed: " << source;
      }
      if (!exp.empty()) {
        ASSERT_TRUE(faulty.tree.count(exp)) << at << ": the EXP file under check is gone";
        const std::string& text = faulty.tree.at(exp);
        EXPECT_TRUE(text == readFile(demo / exp) || text == clean.tree.at(exp))
            << at << ": the EXP file under check is neither the old nor the new text";
      }
    }
  }
}

}  // namespace
}  // namespace kelvoran::test
