// Output that replaces a file, where POSIX keeps more than Windows does: the permission bits,
// which the new version takes over, and symbolic links, which are followed to the file they lead
// to (hard links only ever change the one name).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& path) {
  struct stat st;
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Writes a new version of name and commits it, as a job replaces its EXP file.
void replaceWith(FileSystem& files, const std::string& name, std::string_view text) {
  TextFile out(files);
  out.createReplacing(name);
  out.write(text);
  out.commit();
  EXPECT_FALSE(out.isOpen());
  EXPECT_EQ(out.path(), name);
}

TEST(ReplacingOutput, TheEarlierFileStandsUntilTheCommitAndKeepsItsPermissionBits) {
  test::TempDir dir;
  dir.write("A.EXP", "old");
  fs::permissions(dir.path() / "A.EXP", fs::perms(0640));
  FileSystem files;
  TextFile out(files);
  out.createReplacing("a.exp");  // found without regard to case, as the job names it
  out.write("new text");
  EXPECT_EQ(dir.read("A.EXP"), "old");
  ASSERT_EQ(test::hiddenFiles(dir.path()).size(), 1u);
  EXPECT_EQ(modeOf(test::hiddenFiles(dir.path())[0]), 0600u) << "private while it is written";
  out.commit();
  EXPECT_EQ(dir.read("A.EXP"), "new text");
  EXPECT_EQ(modeOf(dir.path() / "A.EXP"), 0640u);
  EXPECT_TRUE(test::hiddenFiles(dir.path()).empty());

  // A new file gets the bits of any new file.
  const mode_t mask = umask(022);
  replaceWith(files, "B.EXP", "first");
  umask(mask);
  EXPECT_EQ(modeOf(dir.path() / "B.EXP"), 0644u);
}

TEST(ReplacingOutput, ALinkIsFollowedAndOnlyThisNameOfAHardLinkedFileChanges) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "texts");
  dir.write("texts/REAL.EXP", "old");
  fs::create_symlink("texts/REAL.EXP", dir.path() / "LINK.EXP");
  dir.write("A.EXP", "old");
  fs::create_hard_link(dir.path() / "A.EXP", dir.path() / "OTHER.EXP");
  FileSystem files;
  TextFile out(files);
  out.createReplacing("LINK.EXP");
  EXPECT_EQ(out.target(), "texts/REAL.EXP");
  EXPECT_EQ(test::hiddenFiles(dir.path() / "texts").size(), 1u) << "beside the file it replaces";
  out.write("new");
  out.commit();
  EXPECT_TRUE(fs::is_symlink(dir.path() / "LINK.EXP"));
  EXPECT_EQ(dir.read("texts/REAL.EXP"), "new");

  replaceWith(files, "A.EXP", "new");
  EXPECT_EQ(dir.read("A.EXP"), "new");
  EXPECT_EQ(dir.read("OTHER.EXP"), "old");
}

}  // namespace
}  // namespace kelvoran
