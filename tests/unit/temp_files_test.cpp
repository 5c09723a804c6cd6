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
      {".kelvoran-box-4242-17.tmp", false, 4242},
      {".kelvoran-box-4242-17.lnk", false, 4242},
      {".kelvoran-BOX-4242-17.tmp", true, 4242},
      {".kelvoran-BOX-4242-17.tmp", false, 0},
      {".kelvoran-boxer-4242-17.tmp", false, 0},
      {".kelvoran-other-4242-17.tmp", false, 0},
      {".kelvoran-box-4242-17.txt", false, 0},
      {".kelvoran-box-4242.tmp", false, 0},
      {".kelvoran-box-42x2-17.tmp", false, 0},
      {".kelvoran-box--17.tmp", false, 0},
      {".kelvoran-box-12345678901-1.tmp", false, 0},
      {"kelvoran-box-4242-17.tmp", false, 0},
      {".kelvoran-box-4242-17.cpy-A.SAV", false, 4242},
      {".kelvoran-box-4242-17.tmp-A.SAV", false, 0},
      {".kelvoran-box-4242-17.lnk-", false, 0},
      {".kelvoran-box-4242-17.lnkA.SAV", false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tempFileOwner(c.name, "box", c.caseBlind), c.owner) << c.name;
}

TEST(TempFiles, TheNameOfABackupInWaitingTellsTheBackup) {
  const std::string made =
      waitingBackupName("dir/.kelvoran-box-42-17.lnk", WaitingKind::Link, "GEN-1.SAV");
  EXPECT_EQ(made, "dir/.kelvoran-box-42-17.lnk-GEN-1.SAV");
  const struct Case {
    std::string name;
    WaitingKind kind;
    std::string_view backup;
  } cases[] = {
      {".kelvoran-box-42-17.lnk-GEN-1.SAV", WaitingKind::Link, "GEN-1.SAV"},
      {".kelvoran-box-42-17.cpy-gen.sav", WaitingKind::Copy, "gen.sav"},
      {".kelvoran-box-42-17.lnk", WaitingKind::Link, ""},
      {".kelvoran-box-42-17.tmp", WaitingKind::None, ""},
      // Another host, "box-42", whose plain link name ends in three numbers.
      {".kelvoran-box-42-17-5.lnk", WaitingKind::None, ""},
  };
  for (const Case& c : cases) {
    const WaitingBackup waiting = waitingBackupOf(c.name, "box", false);
    EXPECT_EQ(waiting.kind, c.kind) << c.name;
    EXPECT_EQ(waiting.backupName, c.backup) << c.name;
  }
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

// A killed run's backup in waiting is never the only copy of a text that the next run removes:
// a second name of a file that another name still holds goes; one that is the text's only name
// takes the backup's name, as the killed run would have given it; a copy, and a link that does
// not tell its backup, stay.
TEST(TempFiles, BackupsInWaitingOfEndedRunsAreFinishedOrRemovedNeverLost) {
  test::TempDir dir;
  const std::string mine =
      ".kelvoran-" + test::hostName() + "-" + std::to_string(test::endedProcessId()) + "-";
  dir.write("GEN.EXP", "the EXP file");
  dir.write("GEN.SAV", "the earlier backup");
  dir.write(mine + "1.lnk-OLD.SAV", "the only copy of an earlier EXP file");
  dir.write("OLD.SAV", "an earlier backup");
  dir.write(mine + "2.cpy-GEN.SAV", "a copy of an EXP file");
  dir.write(mine + "3.lnk", "a link that names no backup");
  std::filesystem::create_hard_link(dir.path() / "GEN.EXP", dir.path() / (mine + "4.lnk-GEN.SAV"));

  FileSystem files;
  TextFile fresh(files);
  fresh.createFresh(dir.path().string());
  fresh.discard();
  EXPECT_FALSE(dir.exists(mine + "4.lnk-GEN.SAV"));
  EXPECT_EQ(dir.read("GEN.EXP"), "the EXP file");
  EXPECT_EQ(dir.read("GEN.SAV"), "the earlier backup");
  EXPECT_FALSE(dir.exists(mine + "1.lnk-OLD.SAV"));
  EXPECT_EQ(dir.read("OLD.SAV"), "the only copy of an earlier EXP file");
  EXPECT_EQ(dir.read(mine + "2.cpy-GEN.SAV"), "a copy of an EXP file");
  EXPECT_EQ(dir.read(mine + "3.lnk"), "a link that names no backup");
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
