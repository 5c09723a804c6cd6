// Job file names, the log headers and the merge of the warning and change logs.
#include "convert/job_files.h"

#include <string>

#include "core/program_state.h"
#include "core/screen.h"
#include "platform/path_names.h"

namespace kelvoran {
namespace {

const std::string kSeparator(77, '-');

bool hasLowerCase(std::string_view text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

std::string casedExtension(std::string_view name, std::string_view extension) {
  const size_t point = name.rfind('.');
  std::string result(extension);
  if (point != std::string_view::npos && hasLowerCase(name.substr(point + 1)))
    for (char& c : result)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return result;
}

std::string twoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

void writeLogHeaders(ProgramState& s, std::string_view sourceName) {
  JobFiles& job = s.jobFiles;
  job.logFile.create();
  job.lowFile.create();
  job.lohFile.create();
  job.logFile.write(s.msg(64));
  job.logFile.writeLine(s.logName);
  job.logFile.write(s.msg(65));
  job.logFile.writeLine(sourceName);
  job.logFile.write(s.msg(66));
  job.logFile.writeLine(s.expName);
  const std::string dir = s.files.currentDirectory();
  job.logFile.write(s.msg(67));
  job.logFile.writeLine(withSeparator(dir));
  const DateTime t = s.clock.now();
  job.logFile.write(s.msg(68));
  job.logFile.writeLine(std::to_string(t.day) + "." + std::to_string(t.month) + "." +
                        std::to_string(t.year) + ", " + std::to_string(t.hour) + ":" +
                        twoDigits(t.minute));
  for (TextFile* log : {&job.lowFile, &job.lohFile}) {
    log->writeLineEnd();
    log->writeLine(kSeparator);
  }
  job.lowFile.writeLine(s.msg(62));
  job.lohFile.writeLine(s.msg(63));
}

// Copies a log to the end of the job log line by line, whole lines however long; the first line
// is copied before the end is tested.
void appendLog(ProgramState& s, TextFile& log) {
  log.openRead();
  do {
    log.copyLine(s.jobFiles.logFile);
  } while (!log.eof());
  log.close();
  s.files.remove(log.path());
}

}  // namespace

std::string_view nameStem(std::string_view name) {
  const size_t point = name.rfind('.');
  return point == std::string_view::npos ? std::string_view() : name.substr(0, point + 1);
}

std::string derivedName(const FileSystem& fs, std::string_view name, std::string_view extension) {
  return fs.resolveName(std::string(nameStem(name)) + casedExtension(name, extension));
}

void prepareJobFiles(ProgramState& s) {
  JobFiles& job = s.jobFiles;
  s.filesReady = false;
  job.sourceFile.bind(s.fileName.str());
  if (!job.sourceFile.tryOpenRead()) return;
  s.expName = derivedName(s.files, s.fileName, "EXP");
  job.expFile.bind(s.expName.str());
  s.logName = derivedName(s.files, s.fileName, "LOG");
  job.logFile.bind(s.logName.str());
  job.lowFile.bind(derivedName(s.files, s.fileName, "LOW"));
  job.lohFile.bind(derivedName(s.files, s.fileName, "LOH"));
  s.filesReady = true;
}

bool outputsReachSource(ProgramState& s, const std::string& source, bool withExp) {
  const JobFiles& job = s.jobFiles;
  if (withExp && s.files.sameFile(s.expName.str(), source)) return true;
  for (const TextFile* log : {&job.logFile, &job.lowFile, &job.lohFile})
    if (s.files.sameFile(log->path(), source)) return true;
  return false;
}

void openJobLogs(ProgramState& s) {
  writeLogHeaders(s, s.fileName);
}

void openListJobLogs(ProgramState& s) {
  writeLogHeaders(s, s.listName);
}

void closeJobLogs(ProgramState& s) {
  JobFiles& job = s.jobFiles;
  job.logFile.close();
  job.lowFile.close();
  job.lohFile.close();
  job.logFile.openAppend();
  appendLog(s, job.lowFile);
  appendLog(s, job.lohFile);
  job.logFile.writeLineEnd();
  job.logFile.writeLine(kSeparator);
  job.logFile.writeLine(s.msg(89));
  job.logFile.close();
}

void showLogNotice(ProgramState& s) {
  clearStatusArea(s);
  writeMessage(s, 55);
  writeName(s, s.logName);
  writeLineEnd(s);
  waitForKey(s);
}

void writeOverlongWarning(ProgramState& s, std::string_view reference) {
  TextFile& low = s.jobFiles.lowFile;
  low.write(s.msg(33));
  low.write(reference);
  low.writeLine(s.msg(34));
  low.writeLine(s.msg(35));
  s.logHasEntries = true;
}

}  // namespace kelvoran
