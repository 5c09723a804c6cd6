// The notices of a table load on the screen: each clears the StatusArea, names what is faulty
// and waits for a key; the texts of messages.txt and orphd.str end in their own key prompt,
// since message 3 may be the very text that could not be loaded.
#include "data/table_notices.h"

#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"
#include "core/tables.h"

namespace kelvoran {
namespace {

void showReferenceFileNotice(ProgramState& s, const TableNotice& notice) {
  switch (notice.kind) {
    case TableNotice::Kind::MessageTooLong:
      writeText(s, texts::kMessageTooLongInLine);
      break;
    case TableNotice::Kind::StringTooLong:
      writeText(s, texts::kStringTooLongInLine);
      break;
    default:
      writeText(s, texts::kStringRefusedInLine);
  }
  writeNumber(s, notice.line);
  writeLineEnd(s);
  writeText(s, texts::kPressAnyKey);
  s.console.readKey();
}

void showFaultyTable(ProgramState& s, const TableNotice& notice) {
  writeMessage(s, msg::kFaultyRecord);
  writeName(s, notice.fileName);
  writeText(s, ".");
  writeLineEnd(s);
  if (notice.kind == TableNotice::Kind::FaultyRecord) {
    writeMessage(s, notice.what);
    writeText(s, notice.text);
    writeMessage(s, msg::kIsNotANumber);
  } else {
    writeText(s, notice.text);
  }
  waitForKey(s);
}

}  // namespace

TableNotice lineNotice(TableNotice::Kind kind, int32_t line) {
  TableNotice notice;
  notice.kind = kind;
  notice.line = line;
  return notice;
}

TableNotice tableFileNotice(TableNotice::Kind kind, std::string_view fileName, int what,
                            std::string_view text) {
  TableNotice notice;
  notice.kind = kind;
  notice.fileName = fileName;
  notice.what = what;
  notice.text = text;
  return notice;
}

void showTableNotices(ProgramState& s, const TableNotices& notices) {
  for (const TableNotice& notice : notices) {
    clearStatusArea(s);
    switch (notice.kind) {
      case TableNotice::Kind::FaultyRecord:
      case TableNotice::Kind::EmptyTable:
        showFaultyTable(s, notice);
        break;
      case TableNotice::Kind::BookTableCut:
        writeName(s, texts::bookTableCutText(notice.fileName, BookTable::kMaxBooks));
        waitForKey(s);
        break;
      default:
        showReferenceFileNotice(s, notice);
    }
  }
}

}  // namespace kelvoran
