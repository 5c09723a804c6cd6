// Loading the message table: the 77-character rule and its notice, short and long files.
#include "data/message_table.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "data/table_notices.h"
#include "test_support.h"

namespace kelvoran {
namespace {

// Builds message files of two-line records, a number and its text, and checks the texts, flags and
// notices that come from loading them. loadMessageTable only gathers its notices; showTableNotices
// then shows them and takes a key for each, so the tests call them in that order.
std::string records(int count, const std::string& text = "text") {
  std::string file;
  for (int i = 1; i <= count; ++i)
    file += std::to_string(i) + "\r\n" + text + std::to_string(i) + "\r\n";
  return file;
}

TEST(MessageTable, LoadsNinetyFiveRecordsAndRecordsTheStartDirectory) {
  test::TestProgram program;
  program.dir().write("messages.txt", records(100));
  ProgramState& s = program.state();
  // Set beforehand, so that the check below shows the load clearing it.
  s.substMissing = true;
  showTableNotices(s, loadMessageTable(s));
  EXPECT_FALSE(s.messagesMissing);
  EXPECT_FALSE(s.substMissing);
  EXPECT_EQ(s.programDir, program.dir().path().string());
  EXPECT_EQ(s.msg(1), "text1");
  EXPECT_EQ(s.msg(95), "text95");
  EXPECT_EQ(program.keys().presentCount(), 0u);  // no notice
}

TEST(MessageTable, AShortFileGivesEmptyMessages) {
  test::TestProgram program;
  program.dir().write("messages.txt", records(3));
  showTableNotices(program.state(), loadMessageTable(program.state()));
  EXPECT_EQ(program.state().msg(3), "text3");
  EXPECT_EQ(program.state().msg(4), "");
  EXPECT_EQ(program.state().msg(95), "");
}

TEST(MessageTable, TextsOf78OrMoreAreCutTo77WithANoticeEach) {
  test::TestProgram program("ab");
  std::string file = records(95);
  const std::string t77(77, 'a'), t78(78, 'b'), t300(300, 'c');
  // Replaces the first three records and keeps the rest from record 4 on. The 400 characters stand
  // in a record's first line, which the length rule leaves alone, so only the texts of 78 and 300
  // bring a notice.
  file = "r\r\n" + t77 + "\r\n" + std::string(400, 'r') + "\r\n" + t78 + "\r\nr\r\n" + t300 +
         "\r\n" + file.substr(file.find("4\r\ntext4"));
  program.dir().write("messages.txt", file);
  ProgramState& s = program.state();
  const TableNotices notices = loadMessageTable(s);
  EXPECT_EQ(program.keys().presentCount(), 0u);  // the loader only returns its notices
  showTableNotices(s, notices);
  EXPECT_EQ(s.msg(1), t77);
  EXPECT_EQ(s.msg(2), std::string(77, 'b'));
  EXPECT_EQ(s.msg(3), std::string(77, 'c'));
  EXPECT_EQ(s.msg(4), "text4");
  EXPECT_EQ(program.keys().keysLeft(), 0u);  // two notices, one key each
  // The line in the notice is the record's number: the text of record 3 is the sixth line of the
  // file.
  EXPECT_EQ(program.row(3), "  Message (messages.txt) too long in line 3");
  EXPECT_EQ(program.row(4), "  Press any key");
}

TEST(MessageTable, AMissingFileSetsTheFlags) {
  test::TestProgram program;
  showTableNotices(program.state(), loadMessageTable(program.state()));
  EXPECT_TRUE(program.state().messagesMissing);
  EXPECT_TRUE(program.state().quitRequested);
}

}  // namespace
}  // namespace kelvoran
