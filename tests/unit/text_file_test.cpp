// The text stream: DOS and Unix line ends, the byte order mark and UTF-16 marks, Ctrl-Z,
// capacities, reading past the end, regular files only.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

#include "file_faults.h"
#include "platform/io_error.h"
#include "system.h"
#include "test_support.h"

namespace kelvoran {
namespace {

std::vector<std::string> readLines(const std::string& bytes, size_t capacity, int count) {
  test::TempDir dir;
  dir.write("t.txt", bytes);
  FileSystem fs;
  TextFile f(fs);
  f.bind("t.txt");
  f.openRead();
  std::vector<std::string> lines;
  std::string line;
  for (int i = 0; i < count; ++i) {
    f.readLine(line, capacity);
    lines.push_back(line);
  }
  return lines;
}

TEST(TextFile, ReadsLinesByTheDosRules) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string bytes;
    size_t capacity;
    Lines lines;
  } cases[] = {
      {"crlf", "ab\r\ncd\r\n", 255, {"ab", "cd", "", ""}},
      {"lone cr", "ab\rcd", 255, {"ab", "cd", "", ""}},
      {"a lone lf behind the first cr is a character",
       "ab\r\ncd\nef\r\n",
       255,
       {"ab", "cd\nef", "", ""}},
      {"cr cr lf", "a\r\r\nb", 255, {"a", "", "b", ""}},
      {"ctrl-z ends the text",
       "ab\r\ncd\x1a"
       "ef\r\n",
       255,
       {"ab", "cd", "", ""}},
      {"capacity keeps the first characters", "abcdef\r\ngh", 3, {"abc", "gh", "", ""}},
      {"empty file", "", 255, {"", "", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(readLines(c.bytes, c.capacity, 4), c.lines) << c.name;
}

// Everything the stream hands to its readers, byte by byte, read the way they read it.
std::string handedBytes(TextFile& f) {
  std::string bytes;
  for (std::string_view text = f.available(); !text.empty(); text = f.available()) {
    bytes += text;
    f.consume(text.size());
  }
  return bytes;
}

TEST(TextFile, UnixTextsByteOrderMarksAndUtf16MarksAsTheReadersGetThem) {
  const std::string far(70000, 'x');  // the first line end in the second buffer
  // A carriage return as the last byte of the first read, its line feed the first of the next.
  const std::string border = "a\n" + std::string(65536 - 3, 'y') + "\r\nz\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::string handed;
    test::Lines lines;  // the first four lines read
    bool utf16;
  } cases[] = {
      {"lf", "ab\ncd\n", "ab\r\ncd\r\n", {"ab", "cd", "", ""}, false},
      {"cr lf", "ab\r\ncd\r\n", "ab\r\ncd\r\n", {"ab", "cd", "", ""}, false},
      {"lone cr in a dos text", "ab\rcd\r\n", "ab\rcd\r\n", {"ab", "cd", "", ""}, false},
      {"lone cr in a unix text", "ab\ncd\ref\n", "ab\r\ncd\ref\r\n", {"ab", "cd", "ef", ""}, false},
      {"lf then cr lf", "a\n\r\nb", "a\r\n\r\nb", {"a", "", "b", ""}, false},
      {"cr cr lf in a unix text", "a\nb\r\r\nc", "a\r\nb\r\r\nc", {"a", "b", "", "c"}, false},
      {"cr lf then a lone lf", "a\r\nb\nc", "a\r\nb\nc", {"a", "b\nc", "", ""}, false},
      {"decided behind a ctrl-z", "a\x1a\nb", "a\x1a\r\nb", {"a", "", "", ""}, false},
      {"decided in a later buffer", far + "\nb", far + "\r\nb", {far, "b", "", ""}, false},
      {"cr and lf in two reads",
       border,
       "a\r\n" + border.substr(2, 65533) + "\r\nz\r\n",
       {"a", border.substr(2, 65533), "z", ""},
       false},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "ab\r\n",
       "ab\r\n",
       {"ab", "", "", ""},
       false},
      {"byte order mark and lf",
       "\xEF\xBB\xBF"
       "ab\ncd",
       "ab\r\ncd",
       {"ab", "cd", "", ""},
       false},
      {"byte order mark alone", "\xEF\xBB\xBF", "", {"", "", "", ""}, false},
      {"a mark behind the start is text",
       "a\xEF\xBB\xBF",
       "a\xEF\xBB\xBF",
       {"a\xEF\xBB\xBF", "", "", ""},
       false},
      {"half a mark", "\xEF\xBB", "\xEF\xBB", {"\xEF\xBB", "", "", ""}, false},
      {"utf-16 little-endian",
       std::string("\xFF\xFE"
                   "a\0",
                   4),
       std::string("\xFF\xFE"
                   "a\0",
                   4),
       {std::string("\xFF\xFE"
                    "a\0",
                    4),
        "", "", ""},
       true},
      {"utf-16 big-endian",
       std::string("\xFE\xFF\0a", 4),
       std::string("\xFE\xFF\0a", 4),
       {std::string("\xFE\xFF\0a", 4), "", "", ""},
       true},
      {"empty file", "", "", {"", "", "", ""}, false},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.write("t.txt", c.bytes);
    FileSystem fs;
    TextFile f(fs);
    f.bind("t.txt");
    f.openRead();
    EXPECT_EQ(f.startsWithUtf16(), c.utf16) << c.name;
    EXPECT_EQ(handedBytes(f), c.handed) << c.name;
    EXPECT_EQ(readLines(c.bytes, SIZE_MAX, 4), c.lines) << c.name;
    f.openReadAsWritten();  // the program's own files and copies: every byte as it stands
    EXPECT_EQ(handedBytes(f), c.bytes) << c.name;
    // Line feeds as they stand: only a byte order mark at the start goes.
    f.openRead(LineFeeds::AsTheyStand);
    EXPECT_EQ(f.startsWithUtf16(), c.utf16) << c.name;
    const bool marked = c.bytes.rfind("\xEF\xBB\xBF", 0) == 0;
    EXPECT_EQ(handedBytes(f), marked ? c.bytes.substr(3) : c.bytes) << c.name;
  }
}

TEST(TextFile, RandomTextsAreHandedOverAsWorkedOutByteByByte) {
  std::mt19937 random(19970811);
  for (int round = 0; round < 24; ++round) {
    std::string bytes = round % 3 == 0 ? "\xEF\xBB\xBF" : "";
    // Mostly long runs, so that line ends, pairs and Ctrl-Z fall on the borders of the reads.
    while (bytes.size() < 200000) {
      const size_t run = random() % 3 == 0 ? random() % 70000 : random() % 40;
      bytes += std::string(run, static_cast<char>('a' + round));
      bytes += "\r\n\r\n\n\x1a"[random() % 6];
    }
    test::TempDir dir;
    dir.write("t.txt", bytes);
    FileSystem fs;
    TextFile f(fs);
    f.bind("t.txt");
    f.openRead();
    ASSERT_EQ(handedBytes(f), test::asReadersGetIt(bytes)) << "round " << round;
  }
}

TEST(TextFile, CtrlZIsTheEndOfTextYetReadCharPassesIt) {
  test::TempDir dir;
  dir.write("t.txt", std::string("a\x1a"
                                 "b",
                                 3));
  FileSystem fs;
  TextFile f(fs);
  f.bind("t.txt");
  f.openRead();
  EXPECT_FALSE(f.eof());
  EXPECT_EQ(f.readChar(), 'a');
  EXPECT_TRUE(f.eof());
  EXPECT_TRUE(f.eoln());
  EXPECT_EQ(f.readChar(), 26);
  EXPECT_FALSE(f.eof());
  EXPECT_EQ(f.readChar(), 'b');
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.readChar(), 26);  // the physical end: consumes nothing
  EXPECT_EQ(f.readChar(), 26);
  EXPECT_TRUE(f.eof());
}

TEST(TextFile, AvailableTextEndsInFrontOfEachCtrlZAcrossRefills) {
  test::TempDir dir;
  const std::string far(70000, 'f');
  dir.write("t.txt", std::string("ab\x1a"
                                 "cd\x1a") +
                         far + "\x1a" + "e");
  FileSystem fs;
  TextFile f(fs);
  f.bind("t.txt");
  f.openRead();
  std::string joined;  // the pieces, each followed by "|"
  for (;;) {
    const std::string_view text = f.availableText();
    if (!text.empty()) {
      joined += std::string(text) + "|";
      f.consume(text.size());
    } else if (f.available().empty()) {
      break;  // the physical end
    } else {
      EXPECT_EQ(f.readChar(), 26);  // in front of a Ctrl-Z: pass it
    }
  }
  EXPECT_EQ(joined.substr(0, 6), "ab|cd|");
  EXPECT_EQ(joined.substr(joined.size() - 3), "|e|");
  EXPECT_EQ(std::count(joined.begin(), joined.end(), 'f'), 70000);
  EXPECT_EQ(joined.find('\x1a'), std::string::npos);
}

// A line read whole one character at a time with readChar and eoln: the reference model for
// readLine.
std::string readLineByModel(TextFile& f) {
  std::string line;
  while (!f.eoln()) line += static_cast<char>(f.readChar());
  if (f.peek() == TextFile::kCR) {
    f.readChar();
    if (f.peek() == TextFile::kLF) f.readChar();
  }
  return line;
}

// Lines from empty to longer than a buffer, of characters, CR, LF and now and then a Ctrl-Z,
// which the readers pass with readChar to read on behind it.
std::string randomLines(std::mt19937& random) {
  std::string bytes;
  while (bytes.size() < 300000) {
    const size_t length = random() % 4 == 0 ? random() % 100000 : random() % 300;
    for (size_t i = 0; i < length; ++i) bytes += "abcdefg\n"[random() % 8];
    bytes += random() % 50 == 0 ? "\x1a" : random() % 5 == 0 ? "\r" : "\r\n";
  }
  return bytes;
}

TEST(TextFile, ReadLinesMatchReadingCharacterByCharacterAcrossRefills) {
  std::mt19937 random(20030305);
  for (const size_t capacity : {size_t{0}, size_t{3}, size_t{255}, SIZE_MAX}) {
    test::TempDir dir;
    dir.write("t.txt", randomLines(random));
    FileSystem fs;
    TextFile fast(fs), plain(fs);
    for (TextFile* f : {&fast, &plain}) {
      f->bind("t.txt");
      f->openRead();
    }
    std::string line;
    for (int n = 0; !plain.available().empty(); ++n) {
      if (plain.eof()) {
        ASSERT_TRUE(fast.eof()) << capacity << ", line " << n;
        EXPECT_EQ(fast.readChar(), plain.readChar());
        continue;
      }
      fast.readLine(line, capacity);
      const std::string want = readLineByModel(plain);
      ASSERT_EQ(line, want.substr(0, capacity)) << capacity << ", line " << n;
    }
    EXPECT_TRUE(fast.available().empty()) << capacity;
  }
}

// The program's own files are carried over whole: lone carriage returns and line feeds, Ctrl-Z
// characters and a last line without a line end stay as they are, behind what was written.
TEST(TextFile, CopiesTheRestOfAFileByteForByte) {
  std::mt19937 random(20030305);
  const std::string first = "first line\r\n";
  const std::string rest = randomLines(random) + "no line end";
  test::TempDir dir;
  dir.write("t.txt", first + rest);
  FileSystem fs;
  TextFile in(fs), out(fs);
  in.bind("t.txt");
  in.openReadAsWritten();
  std::string line;
  in.readLine(line, SIZE_MAX);
  out.bind("copy.txt");
  out.create();
  out.write("head|");
  in.copyRest(out);
  out.close();
  EXPECT_EQ(dir.read("copy.txt"), "head|" + rest);
}

TEST(TextFile, WritesLinesWithCrLfAndAppends) {
  test::TempDir dir;
  FileSystem fs;
  TextFile f(fs);
  f.bind("out.txt");
  f.create();
  f.writeLine("one");
  f.write("tw");
  f.writeChar('o');
  f.writeLineEnd();
  f.close();
  f.openAppend();
  f.writeLine("three");
  f.close();
  EXPECT_EQ(dir.read("out.txt"), "one\r\ntwo\r\nthree\r\n");
}

TEST(TextFile, OnlyRegularFilesOpenForReading) {
  test::TempDir dir;
  ASSERT_TRUE(std::filesystem::create_directory("NOTES.TXT"));
  test::makeFifo("pipe.txt");  // where the system has FIFOs
  FileSystem fs;
  TextFile f(fs);
  for (const char* name : {"NOTES.TXT", "pipe.txt", "missing.txt"}) {
    f.bind(name);
    EXPECT_FALSE(f.tryOpenRead()) << name;
    EXPECT_FALSE(f.isOpen()) << name;
  }
  f.close();  // closing what is not open does nothing
}

TEST(TextFile, NamesAreFoundWithoutRegardToCase) {
  test::TempDir dir;
  dir.write("Genesis.txt", "x");
  FileSystem fs;
  TextFile f(fs);
  f.bind("GENESIS.TXT");
  ASSERT_TRUE(f.tryOpenRead());
  EXPECT_EQ(f.path(), "Genesis.txt");
}

TEST(TextFile, TheNthOperationFailsUnderAFaultPlan) {
  test::TempDir dir;
  dir.write("in.txt", "x\r\n");
  FileSystem fs;
  test::FileFaults faults(fs);
  TextFile f(fs);
  f.bind("in.txt");
  faults.failOperation(1);
  EXPECT_FALSE(f.tryOpenRead());
  EXPECT_TRUE(f.tryOpenRead());
  faults.failOperation(1);
  std::string line;
  EXPECT_THROW(f.readLine(line, 255), FatalIoError);
  TextFile out(fs);
  out.bind("out.txt");
  out.create();
  out.writeLine("data");
  faults.failOperation(1);
  EXPECT_THROW(out.close(), FatalIoError);
}

TEST(TextFile, AnEarlyCtrlZIsFoundWithItsLineAndTheUsualEndOfADosFileIsNot) {
  const struct Case {
    std::string text;
    int64_t line;
  } cases[] = {
      {"a\r\nb\r\n", 0},
      {"a\r\nb\r\n\x1a", 0},
      {"a\r\nb\r\n\x1a\r\n \x1a\x1a", 0},
      {"a\r\nb\x1a"
       "c\r\n",
       2},
      {"\x1a"
       "a",
       1},
      {"a\nb\rc\r\n\x1a"
       "d",
       4},  // a lone line feed and a lone carriage return end lines too
      {std::string(100000, 'x') + "\r\n" + std::string(100000, 'y') + "\x1a\r\nz", 2},
      // a unix text with a byte order mark, read again from the start to count the lines
      {"\xEF\xBB\xBF" + std::string(100000, 'x') + "\n" + std::string(100000, 'y') + "\x1a\nz", 2},
      {"\xEF\xBB\xBF"
       "a\nb\n\x1a\n",
       0},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    dir.write("t.exp", c.text);
    FileSystem files;
    TextFile in(files);
    in.bind("t.exp");
    in.openRead();
    EXPECT_EQ(in.earlyCtrlZLine(), c.line) << c.text.substr(0, 20);
    EXPECT_TRUE(in.eof());
  }
}

}  // namespace
}  // namespace kelvoran
