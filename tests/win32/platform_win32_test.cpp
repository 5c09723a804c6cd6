// The Windows platform layer where it differs from POSIX by design: paths with drives and
// shares, the drive change by letter, the hidden attribute, UTF-16 names at the boundary, the
// expansion of patterns in FILE words, case-blind lookups, the system's error texts, what a
// replacement keeps of the old file and the console attributes of the DOS colours.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/io_error.h"
#include "platform/path_names.h"
#include "platform/program_arguments.h"
#include "platform/text_file.h"
#include "platform/win32/console_colours.h"
#include "test_support.h"

namespace kelvoran {
namespace {

namespace fs = std::filesystem;

TEST(Win32Paths, RootsSeparatorsAndParts) {
  // A drive with its separator is a root, and so is a share, with or without one; a server name
  // without a share is not.
  struct Root {
    const char* dir;
    bool root;
  } roots[] = {{"C:\\", true},
               {"c:/", true},
               {"C:\\texts", false},
               {"\\\\srv\\share", true},
               {"\\\\srv\\share\\", true},
               {"\\\\srv\\share\\x", false},
               {"\\\\srv", false}};
  for (const Root& r : roots) EXPECT_EQ(isRootDirectory(r.dir), r.root) << r.dir;
  // A separator is added only where the path does not already end in one, so the root of a drive
  // is not doubled.
  EXPECT_EQ(withSeparator("C:\\texts"), "C:\\texts\\");
  EXPECT_EQ(withSeparator("C:\\"), "C:\\");
  EXPECT_EQ(joinPath("C:\\texts", "GEN.TXT"), "C:\\texts\\GEN.TXT");
  // The directory of a file in a drive's root keeps its backslash, since "C:" alone means the
  // current directory of that drive. A bare name has an empty directory part.
  struct Part {
    const char* path;
    const char* dir;
    const char* name;
  } parts[] = {{"C:\\texts\\GEN.TXT", "C:\\texts", "GEN.TXT"},
               {"C:\\GEN.TXT", "C:\\", "GEN.TXT"},
               {"sub/GEN.TXT", "sub", "GEN.TXT"},
               {"GEN.TXT", "", "GEN.TXT"}};
  for (const Part& p : parts) {
    EXPECT_EQ(directoryPart(p.path), p.dir) << p.path;
    EXPECT_EQ(namePart(p.path), p.name) << p.path;
  }
}

TEST(Win32Drives, ALetterInEitherCaseGoesToItsDrivesDirectoryOthersAreRefused) {
  test::TempDir dir;
  FileSystem files;
  const std::string here = files.currentDirectory();
  // On a network share the path would begin with two backslashes, and the first character would be
  // no drive letter.
  ASSERT_EQ(here[1], ':') << here;
  const char letter = here[0];
  // Bit 0x20 is the difference between the cases of an ASCII letter: 'C' is 0x43 and 'c' is 0x63.
  for (char key : {static_cast<char>(letter | 0x20), static_cast<char>(letter & ~0x20)})
    EXPECT_EQ(files.driveDirectory(static_cast<uint8_t>(key)), here) << key;
  // The slash stands for the root of the current drive, the first two characters of the path plus
  // a backslash.
  EXPECT_EQ(files.driveDirectory('/'), here.substr(0, 2) + "\\");
  std::optional<char> missing;
  // Bit 0 stands for A, bit 1 for B and so on; a clear bit is a letter without a drive. The loop
  // takes the first one, and the test fails on a machine that uses all 26.
  const DWORD drives = GetLogicalDrives();
  for (char l = 'A'; l <= 'Z' && !missing; ++l)
    if ((drives & (1u << (l - 'A'))) == 0) missing = l;
  ASSERT_TRUE(missing);
  for (uint8_t key : {static_cast<uint8_t>(*missing), uint8_t{'1'}, uint8_t{':'}, uint8_t{0}})
    EXPECT_FALSE(files.driveDirectory(key)) << int{key};
}

TEST(Win32Names, HiddenAttributeUtf16NamesAndCaseBlindLookup) {
  test::TempDir dir;
  dir.write("GEN.TXT", "x\r\n");
  dir.write("SECRET.TXT", "x\r\n");
  dir.write("Gen\xc3\xa8se.txt", "$$$ Ge\r\n");
  fs::create_directory(dir.path() / "hidden");
  // The names are relative, so they depend on the temporary directory being the current one. The
  // new bit is added to the attributes already there, which keeps the directory's own.
  for (const wchar_t* name : {L"SECRET.TXT", L"hidden"})
    ASSERT_TRUE(SetFileAttributesW(name, GetFileAttributesW(name) | FILE_ATTRIBUTE_HIDDEN));
  FileSystem files;
  std::vector<DirEntry> entries;
  ASSERT_TRUE(files.listDirectory(entries));
  // A map makes the comparison independent of the order of the listing. The parent entry is
  // expected in it, "." is not.
  std::map<std::string, bool> hidden;
  for (const DirEntry& e : entries) hidden[e.name] = e.isHidden;
  EXPECT_EQ(hidden, (std::map<std::string, bool>{{"..", false},
                                                 {"GEN.TXT", false},
                                                 {"Gen\xc3\xa8se.txt", false},
                                                 {"SECRET.TXT", true},
                                                 {"hidden", true}}));
  EXPECT_EQ(files.resolveName("gen.txt"), "GEN.TXT");
  // Only the ASCII letters differ in case here; the result is the name as it is spelt on the disk.
  EXPECT_EQ(files.resolveName("GEN\xc3\xa8SE.TXT"), "Gen\xc3\xa8se.txt");
  TextFile text(files);
  text.bind("gen\xc3\xa8se.txt");
  ASSERT_TRUE(text.tryOpenRead());
  std::string line;
  text.readLine(line, 80);
  EXPECT_EQ(line, "$$$ Ge");
}

TEST(Win32Patterns, FileWordsExpandToTheirFilesInNameOrderNoMatchStaysAsWritten) {
  test::TempDir dir;
  for (const char* name : {"b.usfm", "A.USFM", "c.usfm.bak", "\xc3\x89x.sfm", "GEN.SFM"})
    dir.write(name, "\\id GEN\r\n");
  // A directory whose name fits *.usfm, to show that a pattern expands to files alone.
  fs::create_directory(dir.path() / "d.usfm");
  fs::create_directory(dir.path() / "sub");
  dir.write("sub\\2.osis", "<osis/>");
  const std::string here = test::utf8Name(dir.path());
  // The words keep their order, and only the matches within one word are sorted, without regard to
  // case. The directory part stays as typed, with its own kind of slash. "*.usf" must not find
  // b.usfm, although Windows' own search can match a longer extension through the short 8.3 name.
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> expected;
  } cases[] = {
      {{"*.usfm"}, {"A.USFM", "b.usfm"}},
      {{"?.USFM", "GEN.SFM"}, {"A.USFM", "b.usfm", "GEN.SFM"}},
      {{"*.sfm"}, {"GEN.SFM", "\xc3\x89x.sfm"}},
      {{"sub\\*", "sub/*.osis"}, {"sub\\2.osis", "sub/2.osis"}},
      {{here + "\\a*"}, {here + "\\A.USFM"}},
      {{"*.usx", "plain"}, {"*.usx", "plain"}},
      {{"*.usf"}, {"*.usf"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(expandFileArguments(c.words), c.expected) << c.words.front();
}

TEST(Win32Errors, TheSystemsTextWithoutItsLineEnd) {
  // Windows ends its message texts with a line break. The wording depends on the system's
  // language, so the test looks at the form alone.
  const std::string text = systemErrorText(ERROR_FILE_NOT_FOUND);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
  EXPECT_NE(text.back(), ' ');
  test::TempDir dir;
  FileSystem files;
  TextFile missing(files);
  missing.bind("MISSING.TXT");
  EXPECT_FALSE(missing.tryOpenRead());
  EXPECT_EQ(missing.openError(), ERROR_FILE_NOT_FOUND);
  // This code is the program's own and not one of the system's, so its text is fixed and can be
  // compared.
  EXPECT_EQ(systemErrorText(kFileNotOpen), "File not open");
}

TEST(Win32Replacement, TheNewVersionKeepsTheHiddenAttributeAReadOnlyFileIsRefused) {
  test::TempDir dir;
  dir.write("GEN.EXP", "old\r\n");
  dir.write("LOCKED.EXP", "locked\r\n");
  ASSERT_TRUE(SetFileAttributesW(L"GEN.EXP", FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(SetFileAttributesW(L"LOCKED.EXP", FILE_ATTRIBUTE_READONLY));
  FileSystem files;
  TextFile out(files);
  out.createReplacing("gen.exp");
  out.writeLine("new");
  out.commit();
  EXPECT_EQ(dir.read("GEN.EXP"), "new\r\n");
  EXPECT_NE(GetFileAttributesW(L"GEN.EXP") & FILE_ATTRIBUTE_HIDDEN, 0u);
  // The refusal comes when the file is to be created, before anything is written, and leaves the
  // old content as it was.
  EXPECT_FALSE(out.tryCreateReplacing("LOCKED.EXP"));
  EXPECT_EQ(out.openError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(dir.read("LOCKED.EXP"), "locked\r\n");
  // Windows does not delete a file that is read-only.
  SetFileAttributesW(L"LOCKED.EXP", FILE_ATTRIBUTE_NORMAL);  // so that the directory can go
  // The two entries are GEN.EXP and LOCKED.EXP; the iterator leaves out "." and "..".
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2) << "no temporary file left";
}

// In a DOS colour 1 is blue, 2 green, 4 red and 8 bright, so 14 on 4 is 8 + 4 + 2, bright red and
// green, on red. For the background 12 = 8 + 4 the 8 is dropped and red remains.
TEST(Win32ConsoleColours, EachDosColourIsTheConsolesAttributeOfTheSameName) {
  constexpr WORD kRed = FOREGROUND_RED, kGreen = FOREGROUND_GREEN, kBlue = FOREGROUND_BLUE;
  constexpr WORD kBright = FOREGROUND_INTENSITY;
  struct Case {
    uint8_t fg, bg;
    WORD expected;
  } cases[] = {
      {0, 0, 0},
      {7, 0, kRed | kGreen | kBlue},
      {1, 0, kBlue},
      {4, 0, kRed},
      {6, 0, kRed | kGreen},
      {15, 1, kRed | kGreen | kBlue | kBright | BACKGROUND_BLUE},
      {14, 4, kRed | kGreen | kBright | BACKGROUND_RED},
      {0, 7, BACKGROUND_RED | BACKGROUND_GREEN | BACKGROUND_BLUE},
      {3, 2, kGreen | kBlue | BACKGROUND_GREEN},
      // No blinking or bright background reaches the console from a background above 7.
      {7, 12, kRed | kGreen | kBlue | BACKGROUND_RED},
  };
  for (const Case& c : cases)
    EXPECT_EQ(consoleAttributes(c.fg, c.bg), c.expected) << int{c.fg} << " on " << int{c.bg};
}

}  // namespace
}  // namespace kelvoran
