// Loading "messages.txt": 95 records of a remark line and a text line.
#include "data/message_table.h"

#include <string>

#include "core/program_state.h"
#include "core/reference_files.h"
#include "core/screen.h"

namespace kelvoran {

// Records the start directory, settles the reference paths from it and reads the message texts, in
// that order because each step uses the one before. An overlong text is stored cut and loading
// goes on. That notice uses literal texts and its own key read, since the prompt of waitForKey is
// itself a message that may not be loaded yet.
void loadMessageTable(ProgramState& s) {
  s.messagesMissing = false;
  s.substMissing = false;
  s.programDir = s.files.currentDirectory();
  locateReferenceFiles(s);
  s.dataFile.bind(referencePath(s, "messages.txt"));
  if (!s.dataFile.tryOpenRead()) {
    s.quitRequested = true;
    s.messagesMissing = true;
    return;
  }
  std::string line;
  line.reserve(String255::kCapacity);
  for (int i = 1; i <= MessageTable::kCount; ++i) {
    s.dataFile.readLine(line, 0);
    s.dataFile.readLine(line, String255::kCapacity);
    if (line.size() > MessageTable::kMaxLength) {
      s.messages.text[i] = std::string_view(line).substr(0, MessageTable::kMaxLength);
      clearStatusArea(s);
      writeText(s, " Message (messages.txt) too long in line ");
      writeNumber(s, i);
      writeLineEnd(s);
      writeText(s, " Press any key");
      s.console.readKey();
    } else {
      s.messages.text[i] = line;
    }
  }
  s.dataFile.close();
}

}  // namespace kelvoran
