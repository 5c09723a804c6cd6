// The directory scan as a table of directory contents and the entry table they give: order,
// attributes, hasExp; and the sort on its own, from every delivery order of its names.
#include "browser/directory_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/entry_table.h"
#include "core/program_state.h"
#include "platform/ascii_case.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

// An entry as the table should hold it: "name/" for a directory, "name*" for a file whose EXP
// file opens, "name" for any other file.
bool twoDifferOnlyInCase(const std::vector<std::string>& names) {
  // Two names are taken as one when their upper-cased forms are equal: "b.txt" and "B.TXT" both
  // become "B.TXT", so the second insert reports the form as already there.
  std::set<std::string> upper;
  for (const std::string& name : names)
    if (!upper.insert(upperCased(name)).second) return true;
  return false;
}

// Slots count from 1 up to and including entryCount. Attribute and hasExp become one mark behind
// the name, so a single string comparison covers order, names, kinds and EXP flags.
std::vector<std::string> tableOf(ProgramState& s) {
  std::vector<std::string> out;
  for (int i = 1; i <= s.entryCount; ++i) {
    const Entry& e = s.entries.slot(i);
    const bool dir = (e.attr & EntryTable::kDirectory) != 0;
    if (dir) {
      // The directory mark takes precedence over the star, so a directory with hasExp set would
      // look right in the result. The flag is therefore checked here.
      EXPECT_FALSE(e.hasExp) << e.name;
    }
    out.push_back(e.name + (dir ? "/" : e.hasExp ? "*" : ""));
  }
  return out;
}

// The brackets keep the borders between names visible: "a", "b" gives [a][b], while "ab" gives
// [ab], so two different lists of names do not compare equal by running together.
std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += "[" + item + "]";
  return out;
}

// Each case gets a directory of its own. The "../" in the tables stands for the parent and is not
// in the contents; it is sorted with the other directories instead of being pinned to the top,
// which is why "+new/" and "-old/" come before it.
TEST(DirectoryScan, ListsDirectoriesThenSourceFilesEachInNameOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> contents;  // "name/" makes a directory, "name|" a FIFO
    std::vector<std::string> table;
  } cases[] = {
      {"an empty directory", {}, {"../"}},
      {"the four kinds sort together",
       {"GEN.TXT", "GEN.LIS", "GEN.EXP", "GEN.RTF"},
       {"../", "GEN.EXP*", "GEN.LIS*", "GEN.RTF*", "GEN.TXT*"}},
      {"other files, hidden files and FIFOs are left out",
       {"a.doc", "README", ".hidden.txt", "pipe.txt|", "b.txt", "c.txt.bak", ".txt"},
       {"../", "b.txt"}},
      {"a directory named like a text file is a directory, hidden ones included",
       {"NOTES.TXT/", ".git/", "sub/", "Zeta/", "alpha/"},
       {"../", ".git/", "alpha/", "NOTES.TXT/", "sub/", "Zeta/"}},
      {"a name below the point sorts before ..", {"-old/", "+new/"}, {"+new/", "-old/", "../"}},
      {"GEN.TXT has hasExp exactly when its EXP file exists",
       {"GEN.TXT", "EXO.TXT", "GEN.EXP"},
       {"../", "EXO.TXT", "GEN.EXP*", "GEN.TXT*"}},
      {"extensions match in any case, the EXP file is found in any case",
       {"genesis.txt", "GENESIS.exp", "Ruth.Lis", "ps.RTF", "job.Exp"},
       {"../", "GENESIS.exp*", "genesis.txt*", "job.Exp*", "ps.RTF", "Ruth.Lis"}},
      {"the stem ends at the last point",
       {"gen.kjv.txt", "gen.web.txt", "gen.kjv.exp", "gen.exp"},
       {"../", "gen.exp*", "gen.kjv.exp*", "gen.kjv.txt*", "gen.web.txt"}},
      {"names differing only in case are ordered by their bytes",
       {"b.txt", "B.TXT", "a.TXT", "A.txt"},
       {"../", "A.txt", "a.TXT", "B.TXT", "b.txt"}},
      {"a leading part sorts first, UTF-8 after ASCII",
       {"ab.txt", "abc.txt", "\xC3\xA9tude.txt", "zz.txt"},
       {"../", "ab.txt", "abc.txt", "zz.txt", "\xC3\xA9tude.txt"}},
      {"an EXP file that is a directory does not count",
       {"GEN.TXT", "GEN.EXP/"},
       {"../", "GEN.EXP/", "GEN.TXT"}},
  };
  for (const Case& c : cases) {
    // Where the file system treats such names as one, the second write would hit the first file
    // and the table would be an entry short. Of the cases above, this skips the one with "b.txt"
    // and "B.TXT".
    if (!test::namesDifferingInCaseAreTwo() && twoDifferOnlyInCase(c.contents)) continue;
    test::TestProgram program;
    for (const std::string& item : c.contents) {
      // The last character is cut off as the mark of a directory or FIFO. For a plain file this
      // path is a letter short and stays unused, since the write below takes the whole item. An
      // item must not be empty.
      const fs::path path = program.dir().path() / test::utf8Path(item.substr(0, item.size() - 1));
      if (item.back() == '/') {
        fs::create_directory(path);
      } else if (item.back() == '|') {
        test::makeFifo(path);  // where the system has FIFOs
      } else {
        program.dir().write(item, "text\r\n");
      }
    }
    ProgramState& s = program.state();
    scanDirectory(s);
    EXPECT_EQ(joined(tableOf(s)), joined(c.table)) << c.what;
  }
}

TEST(DirectoryScan, ReadOnlyFilesAreListedAndFilesGetTheArchiveBit) {
  test::TestProgram program;
  program.dir().write("locked.txt", "x\r\n");
  // The call replaces all permission bits, so owner read is the one left.
  fs::permissions(program.dir().path() / "locked.txt", fs::perms::owner_read);
  program.dir().write("open.lis", "x\r\n");
  ProgramState& s = program.state();
  scanDirectory(s);
  EXPECT_EQ(joined(tableOf(s)), "[../][locked.txt][open.lis]");
  EXPECT_EQ(s.entries.entry(1).attr, EntryTable::kDirectory);
  // The attribute is compared whole, not masked: a read-only bit beside the archive bit on
  // locked.txt would fail here.
  EXPECT_EQ(s.entries.entry(2).attr, EntryTable::kArchive);
}

TEST(DirectoryScan, TheRootDirectoryHasNoParentEntry) {
  test::TestProgram program;
  ProgramState& s = program.state();
  // If the change of directory failed, the scan would read the test's own directory, which does
  // have a parent entry, so the test stops here.
  ASSERT_TRUE(s.files.changeDirectory(fs::current_path().root_path().string()));
  scanDirectory(s);
  for (const std::string& name : tableOf(s)) EXPECT_NE(name, "../");
  // The loop above also passes on an empty table. This makes sure that something was listed and
  // that entry 1 is filled before it is read.
  ASSERT_GT(s.entryCount, 0);
  EXPECT_NE(s.entries.entry(1).name, "..");
}

TEST(DirectoryScan, ARescanReplacesTheTableAndItGrowsPastFiveHundred) {
  test::TestProgram program;
  ProgramState& s = program.state();
  // Starting at 1000 gives each number four digits, so name order equals number order and the
  // first and last file are known: f1000.txt and f1599.txt.
  for (int i = 0; i < 600; ++i)
    program.dir().write(std::string("f") + std::to_string(1000 + i) + ".txt", "");
  scanDirectory(s);
  // The 600 files and the parent entry make 601. A smaller count ends the test before entry 601 is
  // read.
  ASSERT_EQ(s.entryCount, 601);
  EXPECT_EQ(s.entries.entry(2).name, "f1000.txt");
  EXPECT_EQ(s.entries.entry(601).name, "f1599.txt");
  for (int i = 0; i < 600; ++i)
    fs::remove(program.dir().path() / (std::string("f") + std::to_string(1000 + i) + ".txt"));
  program.dir().write("only.exp", "");
  // The second table is far shorter than the first, so a count or entries kept from the first scan
  // would show in the comparison.
  scanDirectory(s);
  EXPECT_EQ(joined(tableOf(s)), "[../][only.exp*]");
}

TEST(DirectoryScan, LookupsOutsideTheScanFindTheDirectoryAsItIsNow) {
  test::TestProgram program;
  ProgramState& s = program.state();
  program.dir().write("GEN.TXT", "");
  scanDirectory(s);
  // The file is made after the scan, so a lookup answered from what the scan had read would miss
  // it.
  program.dir().write("Gen.Exp", "");
  EXPECT_EQ(s.files.resolveName("GEN.EXP"), "Gen.Exp");
}

// A job reads the directory once, at its first name that is not there as given; names it makes
// itself exist as given. After the job the directory is read as it is now again.
TEST(DirectoryScan, AJobsLookupsReadTheDirectoryOnce) {
  test::TestProgram program;
  ProgramState& s = program.state();
  program.dir().write("Gen.Log", "");
  {
    // The scope covers the lookups up to the closing brace; the lookup behind the brace is outside
    // the job again.
    const ListingIndexScope job(s.files);
    // "GEN.LOG" is not there as given where case counts, so this lookup is the one that makes the
    // job read the directory.
    EXPECT_EQ(s.files.resolveName("GEN.LOG"), "Gen.Log");
    program.dir().write("GEN.EXP", "");
    EXPECT_EQ(s.files.resolveName("GEN.EXP"), "GEN.EXP");
    // Made by another program meanwhile: unseen where the system's own lookup minds case.
    program.dir().write("Gen.Sav", "");
    EXPECT_EQ(s.files.resolveName("GEN.SAV"),
              test::namesDifferingInCaseAreTwo() ? "GEN.SAV" : "Gen.Sav");
  }
  // The same name that could stay unresolved inside the job is now found, because the directory is
  // read afresh.
  EXPECT_EQ(s.files.resolveName("GEN.SAV"), "Gen.Sav");
}

TEST(SortEntries, GivesTheSameOrderFromEveryDeliveryOrder) {
  // Names compare without regard to case first, and by bytes if that leaves them equal: "AB",
  // "Ab", "ab". "Z" before "_x" shows that letters compare as capitals, since a small z would come
  // behind the underscore.
  const std::vector<std::string> sorted = {"..",  "A",     "a",     "AB", "Ab", "ab",
                                           "abc", "B.TXT", "b.txt", "Z",  "_x", "\xC3\xA9"};
  std::vector<std::string> order = sorted;
  std::reverse(order.begin(), order.end());
  test::TestProgram program;
  ProgramState& s = program.state();
  for (int round = 0; round < 200; ++round) {
    std::next_permutation(order.begin(), order.end());
    // One permutation step mostly changes the tail of the list. Every third round also moves up to
    // six names from the front to the back, as in round 6, so the front varies too.
    if (round % 3 == 0) std::rotate(order.begin(), order.begin() + round % 7, order.end());
    for (size_t i = 0; i < order.size(); ++i) {
      // Filling starts at slot 3, so the sort is tried on a range that does not begin at the first
      // entry.
      Entry& e = s.entries.slot(static_cast<int>(i) + 3);
      e.name = order[i];
      // The delivery position serves as a tag. The names are all different, so looking a name up
      // in the delivery order later gives back exactly this number.
      e.attr = static_cast<uint8_t>(i);
    }
    // Both bounds are inclusive: twelve names fill slots 3 to 14, and 12 + 2 is 14.
    sortEntries(s, 3, static_cast<int>(order.size()) + 2);
    std::vector<std::string> got;
    for (size_t i = 0; i < order.size(); ++i) {
      const Entry& e = s.entries.slot(static_cast<int>(i) + 3);
      got.push_back(e.name);
      // The attribute travels with its name.
      const auto from = std::find(order.begin(), order.end(), e.name) - order.begin();
      EXPECT_EQ(e.attr, from) << e.name;
    }
    ASSERT_EQ(joined(got), joined(sorted)) << "from " << joined(order);
  }
}

}  // namespace
}  // namespace kelvoran
