// Where the reference files are found: the start directory first, then the installation's data
// directory, or only the directory named by --data; and what the missing-file screen then says.
#include "core/reference_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/driver.h"
#include "core/program_state.h"
#include "platform/scripted.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

// A start directory (the test's own) and a data directory below it, each holding the reference
// files named.
struct Places {
  // Must stay declared before data: members are initialised in this order, and data is built from
  // the program's directory.
  test::TestProgram program;
  fs::path data;

  // inStart and inData hold one character for each entry of kReferenceNames, in that order, and
  // are indexed without a check, so neither may be shorter. A '+' copies the shipped file there;
  // another character leaves it absent. dataName is taken relative to the start directory.
  Places(const std::string& keys, const std::string& inStart, const std::string& inData,
         bool dataOnly, const std::string& dataName = "install/share/kelvoran")
      : program(keys), data(program.dir().path() / dataName) {
    // Creates every level of the path, so the data directory exists even when no file is put into
    // it.
    fs::create_directories(data);
    for (size_t i = 0; i < kReferenceNames.size(); ++i) {
      const std::string name(kReferenceNames[i]);
      if (inStart[i] == '+') fs::copy_file(test::shareDir() / name, program.dir().path() / name);
      if (inData[i] == '+') fs::copy_file(test::shareDir() / name, data / name);
    }
    ProgramState& s = program.state();
    // Sets the lookup's inputs directly in the state, so no command line has to be parsed.
    s.references.dataDir = data.string();
    s.references.dataOnly = dataOnly;
  }
};

TEST(ReferenceLookup, EachFileFromTheStartDirectoryFirstThenTheDataDirectory) {
  struct Case {
    const char* inStart;  // messages.txt, orphd.str, bible.tob, bible.tov: + present
    const char* inData;
    bool dataOnly;
    const char* from;  // S start directory, D data directory, for each file
  } cases[] = {
      {"++++", "----", false, "SSSS"},
      {"----", "++++", false, "DDDD"},
      {"++++", "++++", false, "SSSS"},
      {"-+--", "++++", false, "DSDD"},  // a folder's own orphd.str wins
      {"--++", "++++", false, "DDSS"},  // and its own standard tables
      {"----", "----", false, "DDDD"},  // missing everywhere: named where it was last looked
      {"++++", "++++", true, "DDDD"},
      {"++++", "----", true, "DDDD"},
  };
  for (const Case& c : cases) {
    Places places("", c.inStart, c.inData, c.dataOnly);
    ProgramState& s = places.program.state();
    // Set by hand because locateReferenceFiles is called here on its own, without the start-up
    // that would otherwise record the directory.
    s.programDir = places.program.dir().path().string();
    locateReferenceFiles(s);
    for (size_t i = 0; i < kReferenceNames.size(); ++i) {
      // The expected path is spelled out even for a file that is in neither place, since the
      // lookup still has to return a path that a notice can name.
      const fs::path dir = c.from[i] == 'S' ? places.program.dir().path() : places.data;
      EXPECT_EQ(referencePath(s, kReferenceNames[i]), (dir / kReferenceNames[i]).string())
          << kReferenceNames[i] << " in start " << c.inStart << ", in data " << c.inData
          << (c.dataOnly ? " with --data" : "");
    }
  }
}

TEST(ReferenceLookup, TheProgramStartsOnReferenceFilesOfTheDataDirectoryAlone) {
  Places places("<Screen>x", "----", "++++", false);
  ProgramState& s = places.program.state();
  // Running out of keys is the success here: a start-up that failed would have ended with a return
  // value before asking for more than the script holds.
  EXPECT_THROW(runProgram(s), ScriptExhausted);  // waiting in the grid: start-up went through
  ASSERT_EQ(places.program.keys().snapshots().size(), 1u);
  EXPECT_NE(places.program.keys().snapshots()[0].find(std::string(s.msg(4))), std::string::npos);
}

// Each case leaves out one file and runs the whole program with a single key. The long directory
// name tests the shortening of the path, whose length also depends on where the test's own
// directory lies.
TEST(ReferenceLookup, EachFileMissingInTurnIsNamedWithWhereItWasLookedFor) {
  const std::string data = "install/share/kelvoran";
  const std::string longData = "a-folder-whose-name-is-long/share/kelvoran/of-this-user";
  struct Case {
    const char* inData;
    bool dataOnly;
    std::string dataName;
    std::string row1, row2;  // row 2 with @ for the data directory's path as shown
  } cases[] = {
      {"-+++", false, data, " The file messages.txt is missing in the program directory",
       " It was looked for in the start directory and in @."},
      {"+-++", false, data, " The file orphd.str is missing in the program directory",
       " It was looked for in the start directory and in @."},
      {"-+++", true, data, " The file messages.txt is missing in the program directory",
       " It was looked for in @ only."},
      {"+-++", true, longData, " The file orphd.str is missing in the program directory",
       " It was looked for in @ only."},
      {"-+++", false, longData, " The file messages.txt is missing in the program directory",
       " It was looked for in the start directory and in @."},
  };
  for (const Case& c : cases) {
    Places places("x", "----", c.inData, c.dataOnly, c.dataName);
    // The missing file ends the run with 0 after the one key, which the count of keys left
    // confirms below.
    EXPECT_EQ(runProgram(places.program.state()), 0);
    const std::string row2 = places.program.row(2);
    EXPECT_EQ(places.program.row(1), c.row1) << c.inData;
    const std::string full = places.data.string();
    // Splits the expected row at the @, so that what lies between the two halves in the real row
    // is the path as shown. For " It was looked for in @ only." the halves are " It was looked for
    // in " and " only.".
    const size_t at = c.row2.find('@');
    const std::string before = c.row2.substr(0, at), after = c.row2.substr(at + 1);
    // Must stop the test on failure: the length taken below subtracts both halves from the row's
    // size and means nothing unless the row really starts and ends with them.
    ASSERT_TRUE(row2.starts_with(before) && row2.ends_with(after)) << row2;
    const std::string shown =
        row2.substr(before.size(), row2.size() - before.size() - after.size());
    // A row that fits exactly still shows the full path; only a longer one is shortened.
    if (before.size() + full.size() + after.size() <= kMissingLineRoom) {
      EXPECT_EQ(shown, full);
    } else {
      // A shortened row uses all the room there is, so no more of the path is dropped than needed.
      EXPECT_EQ(row2.size(), kMissingLineRoom) << row2;
      // The first three characters and two dots stand for the start of the path, so "/tmp/..."
      // begins as "/tm..", and from the sixth character on the shown text must be an unbroken end
      // of the real path.
      EXPECT_EQ(shown.substr(0, 5), full.substr(0, 3) + "..") << row2;
      EXPECT_TRUE(full.ends_with(shown.substr(5))) << row2;
    }
    EXPECT_EQ(places.program.row(3),
              " Run kelvoran --help to see where the reference files belong.");
    EXPECT_EQ(places.program.row(4), " Press any key");
    EXPECT_EQ(places.program.keys().keysLeft(), 0u);
  }
}

TEST(ReferenceLookup, AMissingStandardTableInBothPlacesEndsAfterTheNotice) {
  // The two strings leave out bible.tob and bible.tov in turn, with both other files present in
  // the data directory.
  for (const char* inData : {"++-+", "+++-"}) {
    // A snapshot is asked for before each of the three keys, so the number of snapshots shows how
    // far the run got.
    Places places("<Screen>a<Screen>b<Screen>c", "----", inData, false);
    ProgramState& s = places.program.state();
    EXPECT_EQ(runProgram(s), 0);
    const auto& shots = places.program.keys().snapshots();
    ASSERT_EQ(shots.size(), 3u) << inData;
    // The notice is looked for in the second snapshot, taken after the key "a" and before the key
    // "b".
    EXPECT_NE(shots[1].find(std::string(s.msg(50))), std::string::npos) << inData;
    EXPECT_EQ(places.program.row(8), " Version number: V2.10.2") << inData;
  }
}

}  // namespace
}  // namespace kelvoran
