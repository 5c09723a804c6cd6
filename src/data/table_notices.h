// The notices a table load leaves behind: a text of messages.txt or orphd.str cut or refused, a
// faulty or empty book or verse table, a book table cut to its limit. The loaders only parse and
// return them; the caller that started the load shows them, each as a notice and a key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvoran {

struct ProgramState;

struct TableNotice {
  enum class Kind {
    MessageTooLong,  // a text of messages.txt cut to 77 characters, in line `line`
    StringTooLong,   // a text of orphd.str cut to 3 characters, in record `line`
    StringRefused,   // an entry of orphd.str refused, in record `line`
    FaultyRecord,    // fileName's record `text`: message `what` is not a number
    BookTableCut,    // fileName names more books than are loaded
    EmptyTable,      // fileName holds no record; `text` says what it lacks
  };
  Kind kind = Kind::MessageTooLong;
  int32_t line = 0;
  std::string fileName;
  int what = 0;
  std::string text;
};

using TableNotices = std::vector<TableNotice>;

// A notice on a line or record of messages.txt or orphd.str.
TableNotice lineNotice(TableNotice::Kind kind, int32_t line);
// A notice on a book or verse table file.
TableNotice tableFileNotice(TableNotice::Kind kind, std::string_view fileName, int what = 0,
                            std::string_view text = {});

// Shows each notice in the StatusArea, in order, and waits for a key after each.
void showTableNotices(ProgramState& s, const TableNotices& notices);

}  // namespace kelvoran
