// The table of temporary files that a signal removes: only registered files go, and a slot is
// empty again once its file has been removed or forgotten.
#include "platform/temp_files.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace kelvoran {
namespace {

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

}  // namespace
}  // namespace kelvoran
