// Writes that the system answers with a signal: beyond the file-size limit (SIGXFSZ) and into a
// pipe nobody reads (SIGPIPE). Each run is a child of its own, with the program's answer to
// them set up, since either signal would end the test program itself.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "batch_support.h"
#include "platform/end_signals.h"
#include "platform/io_error.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// `run` in a child that answers the signals as the program does; the child's status.
template <typename Run>
int inChild(Run run) {
  const pid_t pid = fork();
  if (pid == 0) {
    failWritesInsteadOfSignals();
    _exit(run());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(WriteSignals, AWriteBeyondTheFileSizeLimitFailsTheJobAsAFullDiskDoes) {
  test::TempDir dir;
  dir.addReferenceFiles();
  std::string text = "$$$ Ge\r\n";
  while (text.size() < 1024 * 1024) text += "1 In the beginning God created the heaven.\r\n";
  dir.write("BIG.TXT", text);
  dir.write("BIG.EXP", "an earlier EXP file\r\n");
  const int status = inChild([&] {
    const rlimit limit{256 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const test::BatchResult result = test::runBatchCommand({"convert", "BIG.TXT"});
    const std::string said = "Runtime error " + std::to_string(EFBIG) + ": ";
    return result.status == 1 && result.err.find(said) != std::string::npos ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the job did not fail with the error of the write";
  EXPECT_EQ(dir.read("BIG.EXP"), "an earlier EXP file\r\n");
  EXPECT_TRUE(test::hiddenFiles(dir.path()).empty());
}

TEST(WriteSignals, AReportIntoAClosedPipeFailsTheRunNotTheProgram) {
  test::TempDir dir;
  dir.addReferenceFiles();
  dir.write("GEN.TXT", "$$$ Ge\r\n1 In the beginning\r\n");
  const int status = inChild([] {
    int ends[2];
    if (pipe(ends) != 0) return 2;
    close(ends[0]);
    std::FILE* report = fdopen(ends[1], "w");
    return test::runBatchCommand({"convert", "GEN.TXT"}, "", 0, report).status;
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_TRUE(dir.exists("GEN.EXP"));
  EXPECT_TRUE(test::hiddenFiles(dir.path()).empty());
}

}  // namespace
}  // namespace kelvoran
