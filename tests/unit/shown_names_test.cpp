// Names shortened for a grid cell and paths for the PathLine, counted in characters as drawn.
#include "browser/shown_names.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvoran {
namespace {

TEST(ShownNames, LongNamesKeepTheirBeginningAndExtensionIn14Characters) {
  struct Case {
    std::string name;
    std::string shown;
  } cases[] = {
      {"GENESIS.TXT", "GENESIS.TXT"},
      {"exactly14c.txt", "exactly14c.txt"},
      {"fifteen-ch.txt", "fifteen-ch.txt"},
      {"fifteen-chr.txt", "fifteen-c~.txt"},
      {"the-whole-bible.kjv.txt", "the-whole~.txt"},
      {"a-directory-without-point", "a-directory-w~"},
      {".config-of-something", ".config-of-so~"},
      {"x.an-extension-too-long", "x.an-extensio~"},
      {"short.longext1", "short.longext1"},
      {"name-beside.longext", "name-~.longext"},
      // UTF-8 characters count as one each and are never cut apart.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9."
       "txt",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9~.txt"},
      // A byte that is not UTF-8 is one character as well.
      {"\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9.txt",
       "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9~.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shownName(c.name), c.shown) << c.name;
    EXPECT_LE(cellCount(shownName(c.name)), kShownNameCells) << c.name;
  }
}

TEST(ShownNames, PathsAbove51CharactersKeepThreeInFrontAndTheLast46) {
  const std::string path51 = "/home/" + std::string(43, 'p') + "/x";
  ASSERT_EQ(path51.size(), 51u);
  EXPECT_EQ(shownPath(path51), path51);
  const std::string path52 = "/home/" + std::string(43, 'p') + "/xy";
  EXPECT_EQ(shownPath(path52), "/ho.." + path52.substr(6));
  EXPECT_EQ(shownPath(path52).size(), 51u);
  const std::string utf8 = "/" + std::string(60, 'a') + "\xC3\xA9";
  EXPECT_EQ(shownPath(utf8), "/aa.." + std::string(45, 'a') + "\xC3\xA9");
  EXPECT_EQ(cellCount(shownPath(utf8)), kShownPathCells);
}

}  // namespace
}  // namespace kelvoran
