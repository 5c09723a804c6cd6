// The RTF job: the converted text goes to a working file of the job first; the finished EXP file
// is assembled as the new version of the EXP file (the line "$$$ 0", the index, the converted
// text) and moves onto the EXP name only when it is whole, so the earlier EXP file stands until
// then and a user's file of any other name is never touched.
#include "convert/rtf.h"

#include <string>

#include "convert/job_files.h"
#include "convert/rtf_text.h"
#include "core/marker.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/screen.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

constexpr size_t kIndexNumberWidth = 5;

std::string indexNumber(int32_t number) {
  std::string digits = std::to_string(number);
  if (digits.size() < kIndexNumberWidth) digits.insert(0, kIndexNumberWidth - digits.size(), '0');
  return digits;
}

// One index line per line that holds a marker: its number and the line behind it, the entry's
// title. A line taken as a title is not tested for a marker itself.
void appendIndex(ProgramState& s) {
  TextFile& text = s.jobFiles.expFile;
  TextFile& out = s.jobFiles.tmpFile;
  text.openReadAsWritten();
  out.writeLine("$Index");
  int32_t entry = 0;
  std::string line;
  while (!text.eof()) {
    text.readLine(line, String255::kCapacity);
    if (line.find(kMarkerAndBlank) == std::string::npos) continue;
    out.write(indexNumber(++entry));
    out.write(" ");
    text.readLine(line, String255::kCapacity);
    out.writeLine(line);
  }
  text.close();
}

// Line by line, whatever their length; the first step is made before the end is tested, so an
// empty text still gives one line end.
void appendConvertedText(ProgramState& s) {
  TextFile& text = s.jobFiles.expFile;
  TextFile& out = s.jobFiles.tmpFile;
  text.openReadAsWritten();
  do {
    if (text.eoln()) {
      text.skipLine();
      out.writeLineEnd();
    } else {
      out.writeChar(static_cast<char>(text.readChar()));
    }
  } while (!text.eof());
  text.close();
}

}  // namespace

void convertRtf(ProgramState& s) {
  if (s.job.tableError) return;
  prepareJobFiles(s);
  if (!s.job.filesReady) return;
  JobFiles& job = s.jobFiles;
  // tmpFile is the EXP file's new version; expFile, which the converter writes, the working
  // file of the converted text.
  if (!createExpFile(s, s.fileName.str(), job.tmpFile)) return;
  openJobLogs(s);
  job.logFile.write(s.msg(msg::kSourceLabel));
  job.logFile.write(s.msg(msg::kLayoutWord));
  job.logFile.writeLine(s.msg(msg::kRtfInputKind));
  job.expFile.createFresh("", s.expName.str());
  job.tmpFile.write(kMarkerAndBlank);
  job.tmpFile.writeLine("0");

  s.job.expCreated = true;
  clearStatusArea(s);
  writeMessage(s, msg::kWorking);
  const int32_t markerCount = convertRtfText(s);
  warnAboutEarlyCtrlZ(s);
  s.job.jobDone = true;
  job.sourceFile.close();
  job.expFile.close();

  if (markerCount > 0) appendIndex(s);
  appendConvertedText(s);
  job.tmpFile.commit();
  s.job.expReplaced = true;
  job.expFile.bind(s.expName.str());

  job.logFile.writeLine(s.msg(msg::kRtfFinished));
  job.logFile.writeLine(s.msg(msg::kCheckNotRun));
  // The notice names a job log that stands on the disk.
  closeJobLogs(s);
  if (s.job.logHasEntries) showLogNotice(s);
}

}  // namespace kelvoran
