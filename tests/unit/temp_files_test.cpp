// The table of temporary files that a signal removes: only registered files go, and a slot is
// empty again once its file has been removed or forgotten. The files a killed run left behind go
// when the next temporary file is made beside them, and no other file does.
#include "platform/temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "platform/temp_names.h"
#include "platform/text_file.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

TEST(TempFiles, TheNameTellsTheProcessOfThisHostThatMadeIt) {
  const struct Case {
    std::string name;
    bool caseBlind;
    uint64_t owner;
  } cases[] = {
      {".kelvoran-box-4242-17.tmp", false, 4242},    {".kelvoran-box-4242-17.lnk", false, 4242},
      {".kelvoran-BOX-4242-17.tmp", true, 4242},     {".kelvoran-BOX-4242-17.tmp", false, 0},
      {".kelvoran-boxer-4242-17.tmp", false, 0},     {".kelvoran-other-4242-17.tmp", false, 0},
      {".kelvoran-box-4242-17.txt", false, 0},       {".kelvoran-box-4242.tmp", false, 0},
      {".kelvoran-box-42x2-17.tmp", false, 0},       {".kelvoran-box--17.tmp", false, 0},
      {".kelvoran-box-12345678901-1.tmp", false, 0}, {"kelvoran-box-4242-17.tmp", false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tempFileOwner(c.name, "box", c.caseBlind), c.owner) << c.name;
}

TEST(TempFiles, RemovesRegisteredFilesAndForgetsThem) {
  test::TempDir dir;
  for (const char* name : {"job.tmp", "renamed.tmp", "user.txt"}) dir.write(name, "x");
  const std::string job = (dir.path() / "job.tmp").string();
  const std::string renamed = (dir.path() / "renamed.tmp").string();
  registerTempFile(job);
  registerTempFile(renamed);
  unregisterTempFile(renamed);

  removeTempFilesNow();
  EXPECT_FALSE(dir.exists("job.tmp"));
  EXPECT_TRUE(dir.exists("renamed.tmp"));
  EXPECT_TRUE(dir.exists("user.txt"));

  dir.write("job.tmp", "a new file under the old name");
  removeTempFilesNow();
  EXPECT_TRUE(dir.exists("job.tmp"));
}

TEST(TempFiles, FilesOfEndedRunsGoWhenTheNextOneIsMadeBesideThem) {
  test::TempDir dir;
  const std::string host = test::hostName();
  const std::string mine = ".kelvoran-" + host + "-";
  const std::string ended = std::to_string(test::endedProcessId());
  const std::string own = std::to_string(test::ownProcessId());
  const struct Case {
    std::string name;
    bool stale;
  } cases[] = {
      {mine + ended + "-123.tmp", true},
      {mine + ended + "-7.lnk", true},
      {mine + std::to_string(test::runningProcessId()) + "-123.tmp", false},  // a run that goes on
      {mine + own + "-5.tmp", false},                                         // this run's own
      {".kelvoran-" + host + "x-" + ended + "-1.tmp", false},                 // another host
      {mine + ended + "-1-2.tmp", false},  // another host, whose name ends in "-<number>"
      {mine + ended + "-1.txt", false},
      {mine + ended + "-.tmp", false},
      {".kelvoran-" + ended + ".tmp", false},
      {"kelvoran-" + host + "-" + ended + "-1.tmp", false},
      {"GEN.EXP", false},
  };
  for (const Case& c : cases) dir.write(c.name, "x");
  FileSystem files;
  TextFile fresh(files);
  fresh.createFresh(dir.path().string());
  fresh.close();
  EXPECT_EQ(fresh.path().rfind((dir.path() / mine).string() + own + "-", 0), 0u) << fresh.path();
  for (const Case& c : cases) EXPECT_EQ(dir.exists(c.name), !c.stale) << c.name;
  files.remove(fresh.path());
}

// The directory is read for them once a run, not once a file: a batch over a library of texts
// does not read its directory again for every file it writes.
TEST(TempFiles, FilesOfEndedRunsAreLookedForOnceARun) {
  test::TempDir dir;
  const std::string stale =
      ".kelvoran-" + test::hostName() + "-" + std::to_string(test::endedProcessId()) + "-9.tmp";
  FileSystem files;
  for (const bool sweptAlready : {false, true}) {
    dir.write(stale, "x");
    TextFile fresh(files);
    fresh.createFresh(dir.path().string());
    fresh.discard();
    EXPECT_EQ(dir.exists(stale), sweptAlready);
  }
  FileSystem nextRun;
  TextFile fresh(nextRun);
  fresh.createFresh(dir.path().string());
  fresh.discard();
  EXPECT_FALSE(dir.exists(stale));
}

}  // namespace
}  // namespace kelvoran
