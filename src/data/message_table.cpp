// Loading "messages.txt": 95 records of a remark line and a text line.
#include "data/message_table.h"

#include <string>

#include "core/program_state.h"
#include "core/reference_files.h"

namespace kelvoran {

TableNotices loadMessageTable(ProgramState& s) {
  // loadSubstitutionTable sets substMissing but does not clear it, so this load has to run before
  // that one or it would wipe out its result.
  s.messagesMissing = false;
  s.substMissing = false;
  s.programDir = s.files.currentDirectory();
  locateReferenceFiles(s);
  s.dataFile.bind(referencePath(s, "messages.txt"));
  if (!s.dataFile.tryOpenRead()) {
    s.quitRequested = true;
    s.messagesMissing = true;
    // An empty list also stands for a clean load, so only the flags tell the caller of this
    // failure.
    return {};
  }
  TableNotices notices;
  std::string line;
  line.reserve(String255::kCapacity);
  // Texts are stored from index 1, so that a message's number is its index.
  for (int i = 1; i <= MessageTable::kCount; ++i) {
    s.dataFile.readLine(line, 0);
    // Read with the wider limit so that an overlong text can be noticed: one of 80 characters is
    // stored as its first 77 and reported.
    s.dataFile.readLine(line, String255::kCapacity);
    if (line.size() > MessageTable::kMaxLength) {
      s.messages.text[i] = std::string_view(line).substr(0, MessageTable::kMaxLength);
      notices.push_back(lineNotice(TableNotice::Kind::MessageTooLong, i));
    } else {
      s.messages.text[i] = line;
    }
  }
  s.dataFile.close();
  return notices;
}

}  // namespace kelvoran
