// The files of a job: the source, the EXP output and the three logs (job log, warning log,
// change log), the EXP file and the job log named from the source's stem; the log headers and
// the final merge. The EXP file and the job log are written under temporary names and replace
// the earlier ones whole when done; the warning and change logs are working files of the job
// under temporary names and never stand beside the source.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/job_streams.h"
#include "platform/text_file.h"

namespace kelvoran {

struct ProgramState;
class FileSystem;

// The name up to and including its last point; empty when it holds none.
std::string_view nameStem(std::string_view name);
// The stem followed by the extension ("EXP", "LOG", "SAV"...): an existing file of that name in
// any case is found; a new one gets the extension in the case of the name's own extension
// (lower case unless that extension is all upper case).
std::string derivedName(const FileSystem& fs, std::string_view name, std::string_view extension);

// Opens the source fileName and names the job's files (filesReady). A source saved as UTF-16 is
// told to the user and closed again, one that is a FIFO, a device or a socket told and never
// opened (sourceRefused).
void prepareJobFiles(ProgramState& s, LineFeeds feeds = LineFeeds::AsDos);
// True when the file, open for reading, begins with a UTF-16 mark: the user is told so (name
// being the file's name as the job knows it) and sourceRefused is set. The file stays open.
bool refuseUtf16Text(ProgramState& s, TextFile& file, std::string_view name);
// True when the EXP file (unless withExp is false) or the job log is, through a link, the file
// named source: replacing it would replace the source. A job refuses to start then, as when its
// EXP file cannot be created.
bool outputsReachSource(ProgramState& s, const std::string& source, bool withExp = true);
// Makes output the new version of the EXP file (FileSystem::replaceRefusal and the temporary
// file's creation may refuse it); false, with the source closed and the reason in
// expCreateError, when it cannot be made. An EXP file that another source may have made is
// replaced only when the user says so (otherSourceOfExp); false, with nothing made, when not.
// Nothing of the user's is touched either way.
bool createExpFile(ProgramState& s, const std::string& source, TextFile& output);
// The logs are created as the job log's new version and the two working logs (FatalIoError on
// failure), and their headers written.
void openJobLogs(ProgramState& s);
void openListJobLogs(ProgramState& s);
// Merges the working logs into the job log, which then replaces the earlier one.
void closeJobLogs(ProgramState& s);

// The notice at the end of a job: message 55 and the job log's name, then a key.
void showLogNotice(ProgramState& s);

// When the source's text ended at a Ctrl-Z with more behind it (TextFile::earlyCtrlZLine), the
// warning that the rest was not converted goes to the warning log and sets logHasEntries; name
// names a list's source. Called when the source has been read to the end of its text.
void warnAboutEarlyCtrlZ(ProgramState& s, std::string_view name = {});

// A conversion's warning: line (as it stands in the warning log, its leading blank included)
// goes to the warning log and to echoWarning, and sets logHasEntries. A counted line is one
// warning in jobWarnings; a line that goes on with an earlier one, or a notice that warns of
// nothing, is not counted.
void writeJobWarning(ProgramState& s, std::string_view line, bool counted = true);
// A warning that the job log holds in place of the warning log (a listed source passed over):
// counted in jobWarnings and told to echoWarning as the job's own, under source.
void countJobLogWarning(ProgramState& s, std::string_view source, std::string_view line);

// The over-long-line warning in the warning log: message 33, the reference, message 34, then a
// line of message 35; sets logHasEntries. A conversion's is one warning (writeJobWarning); the
// check pass counts its own (byCheckPass).
void writeOverlongWarning(ProgramState& s, std::string_view reference, bool byCheckPass = false);

// The file beside the source that the job's EXP file may have been made from: another file of
// the source's stem whose extension is a conversion's, the first in name order; nothing when
// there is none or the EXP file does not exist.
std::optional<std::string> otherSourceOfExp(ProgramState& s, std::string_view source);

}  // namespace kelvoran
