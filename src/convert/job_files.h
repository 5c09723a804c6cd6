// The files of a job: the source, the EXP output and the three logs (job log, warning log,
// change log), all named from the source's stem; the log headers and the final merge.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace kelvoran {

struct ProgramState;
class FileSystem;

struct JobFiles {
  explicit JobFiles(FileSystem& fs)
      : sourceFile(fs), expFile(fs), logFile(fs), lowFile(fs), lohFile(fs), tmpFile(fs) {}
  TextFile sourceFile;
  TextFile expFile;
  TextFile logFile;
  TextFile lowFile;
  TextFile lohFile;
  TextFile tmpFile;
};

// The name up to and including its last point; empty when it holds none.
std::string_view nameStem(std::string_view name);
// The stem followed by the extension ("EXP", "LOG", "SAV"...): an existing file of that name in
// any case is found; a new one gets the extension in the case of the name's own extension
// (lower case unless that extension is all upper case).
std::string derivedName(const FileSystem& fs, std::string_view name, std::string_view extension);

// Opens the source fileName and names the job's files (filesReady). A source saved as UTF-16 is
// told to the user and closed again (sourceRefused).
void prepareJobFiles(ProgramState& s);
// True when the file, open for reading, begins with a UTF-16 mark: the user is told so (name
// being the file's name as the job knows it) and sourceRefused is set. The file stays open.
bool refuseUtf16Text(ProgramState& s, TextFile& file, std::string_view name);
// True when the EXP file (unless withExp is false) or one of the three logs is, through a link,
// the file named source: creating it would empty the source. A job refuses to start then, as
// when its EXP file cannot be created.
bool outputsReachSource(ProgramState& s, const std::string& source, bool withExp = true);
void openJobLogs(ProgramState& s);
void openListJobLogs(ProgramState& s);
void closeJobLogs(ProgramState& s);

// The notice at the end of a job: message 55 and the job log's name, then a key.
void showLogNotice(ProgramState& s);

// The over-long-line warning in the warning log: message 33, the reference, message 34, then a
// line of message 35; sets logHasEntries.
void writeOverlongWarning(ProgramState& s, std::string_view reference);

}  // namespace kelvoran
