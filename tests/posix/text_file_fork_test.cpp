// The text stream's background sync and fork(): a child forked after steps of the parent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/text_file.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// Writes about 5 MB synced in steps, closed with the final sync.
void writeSyncedInSteps(FileSystem& fs, const char* name) {
  TextFile f(fs);
  f.bind(name);
  f.create();
  f.syncInSteps();
  const std::string line(78, 'x');
  for (int i = 0; i < 65000; ++i) f.writeLine(line);
  f.closeSynced();
}

TEST(TextFile, StepsSyncedInAForkedChildEndAfterStepsInTheParent) {
  // A process that forks after its own steps (as the tests that kill a check pass do) must not
  // leave the child waiting for a sync that nothing runs.
  test::TempDir dir;
  FileSystem fs;
  writeSyncedInSteps(fs, "parent.txt");
  const pid_t pid = fork();
  if (pid == 0) {
    writeSyncedInSteps(fs, "child.txt");
    _exit(0);
  }
  ASSERT_GT(pid, 0);
  int status = -1;
  for (int waited = 0; waited < 300 && waitpid(pid, &status, WNOHANG) == 0; ++waited)
    usleep(100 * 1000);
  if (status == -1) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the child still waits after 30 s";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(dir.read("child.txt").size(), 65000u * 80);
}

}  // namespace
}  // namespace kelvoran
