// The installation's data directory on POSIX: the binary's directory's parent as a plain path,
// as the missing-file screen and --help show it.
#include <gtest/gtest.h>

#include "platform/executable_path.h"

namespace kelvoran {
namespace {

TEST(ExecutablePath, TheDataDirectoryIsAPlainPathBesideTheBinarysDirectory) {
  const struct Case {
    const char* binDir;
    const char* dataDir;
  } cases[] = {
      {"/usr/bin", "/usr/share/kelvoran"},
      {"/usr/local/bin", "/usr/local/share/kelvoran"},
      {"/opt/kelvoran", "/opt/share/kelvoran"},
      {"/home/ann/src/kelvoran/build/dev", "/home/ann/src/kelvoran/build/share/kelvoran"},
      {"/bin", "/share/kelvoran"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(installedDataDirectory(c.binDir), c.dataDir) << c.binDir;
}

}  // namespace
}  // namespace kelvoran
