// The output that replaces a file, through the text stream that writes it: the refusals before
// anything is made, a failure at each step of the commit, and the steps of sync in the background
// however the stream ends.
#include "platform/replacing_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "file_faults.h"
#include "platform/file_handle.h"
#include "platform/io_error.h"
#include "platform/text_file.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

TEST(ReplacingOutput, OutputSyncedInStepsKeepsEveryByteHoweverItIsClosed) {
  test::TempDir dir;
  FileSystem fs;
  std::string line;
  for (int i = 0; i < 40; ++i) line += static_cast<char>('a' + i % 26);
  constexpr int kLines = 250000;  // about 10 MB: several steps synced in the background
  for (const char* name : {"synced.txt", "closed.txt", "dropped.txt"}) {
    try {
      TextFile f(fs);
      f.bind(name);
      f.create();
      f.syncInSteps();
      for (int i = 0; i < kLines; ++i) f.writeLine(line);
      if (name == std::string("synced.txt")) f.closeSynced();
      if (name == std::string("closed.txt")) f.close();
      // "dropped.txt" goes out of scope unflushed: only what was written out before stays.
    } catch (const FatalIoError& error) {  // the system's reason, a full disk say
      FAIL() << name << ": " << systemErrorText(error.code);
    }
    const std::string bytes = dir.read(name);
    const size_t whole = static_cast<size_t>(kLines) * (line.size() + 2);
    if (name == std::string("dropped.txt")) {
      EXPECT_LT(bytes.size(), whole);
    } else {
      EXPECT_EQ(bytes.size(), whole) << name;
    }
    EXPECT_EQ(bytes.substr(0, line.size() + 2), line + "\r\n") << name;
    EXPECT_EQ(bytes.find_first_not_of("abcdefghijklmnopqrstuvwxyz\r\n"), std::string::npos) << name;
  }
}

TEST(ReplacingOutput, ProtectedNamesAreRefusedBeforeAnythingIsMade) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "D.EXP");
  dir.write("R.EXP", "protected");
  fs::permissions(dir.path() / "R.EXP", fs::perms(0444));
  const struct Case {
    const char* name;
    int error;
    bool refuseChanges;
  } cases[] = {
      {"D.EXP", test::directoryRefusalError(), false},
      {"R.EXP", test::accessRefusalError(),
       false},                                      // refused even where the process could write it
      {"N.EXP", test::accessRefusalError(), true},  // a folder that takes no new name
  };
  for (const Case& c : cases) {
    FileSystem files;
    test::FileFaults faults(files);
    faults.refuseChanges(c.refuseChanges);
    TextFile out(files);
    EXPECT_FALSE(out.tryCreateReplacing(c.name)) << c.name;
    EXPECT_EQ(out.openError(), c.error) << c.name;
    EXPECT_FALSE(out.isOpen()) << c.name;
    EXPECT_TRUE(test::hiddenFiles(dir.path()).empty()) << c.name;
  }
  EXPECT_EQ(dir.read("R.EXP"), "protected");
  EXPECT_FALSE(dir.exists("N.EXP"));
}

TEST(ReplacingOutput, AFailureBeforeTheCommitLeavesTheEarlierFileAndDiscardRemovesTheRest) {
  test::TempDir dir;
  dir.write("A.EXP", "old");
  FileSystem files;
  test::FileFaults faults(files);
  for (long n = 1; n <= 4; ++n) {  // the last write, the sync, the close, the rename
    TextFile out(files);
    out.createReplacing("A.EXP");
    out.write("new");
    faults.failOperation(n);
    try {
      out.commit();
      ADD_FAILURE() << "operation " << n << " did not fail";
    } catch (const FatalIoError& error) {
      EXPECT_EQ(error.detail, "A.EXP") << "the user's file, never the temporary name";
    }
    faults.failOperation(0);
    EXPECT_EQ(dir.read("A.EXP"), "old") << n;
    out.discard();
    EXPECT_TRUE(test::hiddenFiles(dir.path()).empty()) << n;
  }
  {
    TextFile left(files);
    left.createReplacing("A.EXP");
    left.write("never committed");
  }  // a stream that goes out of scope takes its temporary file along
  EXPECT_TRUE(test::hiddenFiles(dir.path()).empty());
  EXPECT_EQ(dir.read("A.EXP"), "old");
}

// The output on its own: a temporary file handed on commits onto its target under its new
// holder; one discarded leaves nothing; one set aside is no temporary file any more.
TEST(ReplacingOutput, AHandedOnFileIsCommittedByItsNewHolderADiscardedOneLeavesNothing) {
  test::TempDir dir;
  dir.write("A.EXP", "old");
  FileSystem files;
  const auto writeNew = [&](ReplacingOutput& output, std::string_view text) {
    int error = 0;
    const FileHandle file = output.create(".", "A.EXP", error);
    ASSERT_NE(file, kNoFile) << error;
    ASSERT_TRUE(writeFileHandle(file, text.data(), text.size(), error)) << error;
    ASSERT_EQ(closeFileHandle(file), 0);
    output.retarget("A.EXP", "A.EXP");
  };
  ReplacingOutput first(files), second(files);
  writeNew(first, "new");
  EXPECT_TRUE(first.holds());
  EXPECT_EQ(test::hiddenFiles(dir.path()).size(), 1u);
  EXPECT_EQ(first.handOver(second), "A.EXP");
  EXPECT_FALSE(first.holds());
  ASSERT_TRUE(second.holds());
  EXPECT_EQ(second.target(), "A.EXP");
  EXPECT_EQ(dir.read("A.EXP"), "old");
  EXPECT_EQ(second.commit(), "A.EXP");
  EXPECT_FALSE(second.holds());
  EXPECT_EQ(dir.read("A.EXP"), "new");
  EXPECT_TRUE(test::hiddenFiles(dir.path()).empty());

  writeNew(first, "dropped");
  first.discard();
  first.discard();  // nothing held: nothing happens
  EXPECT_FALSE(first.holds());
  EXPECT_TRUE(test::hiddenFiles(dir.path()).empty());

  writeNew(first, "in waiting");
  const std::string waiting = first.setAside();
  EXPECT_FALSE(first.holds());
  first.discard();
  EXPECT_EQ(test::readFile(waiting), "in waiting") << "a discard no longer removes it";
  EXPECT_EQ(dir.read("A.EXP"), "new");
}

}  // namespace
}  // namespace kelvoran
