// The book range menu: which books a text without numbers holds (fixed groups of the standard
// tables, one book, a range, or a user's table pair), and the verse table stream it leaves
// positioned for the converter. Loading and checking the tables is left to book_table.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvoran {

struct ProgramState;

// Books 40 to 56 of the standard tables: the group a range can pass over (the apocrypha).
inline constexpr int32_t kFirstApocryphaBook = 40;
inline constexpr int32_t kLastApocryphaBook = 56;

// Sets rangeQuit, or the BookRange and tableChoice with the verse table open at the first
// chapter record of firstBook. The caller tests tableError first: a faulty user table.
void chooseBookRange(ProgramState& s);

// The fixed table of book numbers in the WorkArea, under message 13.
void showBookNumbers(ProgramState& s);

// Asks until the typed line is a number from lowest to 83; prompt and errorNotice are CP437.
int32_t askBookNumber(ProgramState& s, std::string_view prompt, int32_t lowest,
                      std::string_view errorNotice);

// The standard verse table, open for reading from its start.
void openVerseTable(ProgramState& s);
// Reads past the records of book's chapters in the verse table (none for a count below 1).
void skipVerseRecords(ProgramState& s, int32_t book);
// Reads the next record of the verse table and gives its verse count: the label line, then a
// number in front of which blanks and line ends are passed over, the rest of its line skipped.
// 0 at the end of the text; a count that is not a number is a fatal read error.
int32_t readVerseRecord(ProgramState& s);

}  // namespace kelvoran
