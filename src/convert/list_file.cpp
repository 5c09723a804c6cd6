// The list-file job: the heading lines, the pairs of a source's name and its book abbreviation,
// and the two per-source converters. A listed name is opened relative to the current directory,
// with "\" taken as "/"; a name that stands for one of the job's own files (its EXP file or its
// job log, by its name or through a link) is never opened, since the job would read what it is
// replacing.
#include "convert/list_file.h"

#include <filesystem>
#include <string>

#include "convert/finish_conversion.h"
#include "convert/job_files.h"
#include "convert/layout_detection.h"
#include "convert/long_line.h"
#include "convert/txt_conversion.h"
#include "core/marker.h"
#include "core/message_ids.h"
#include "core/parse_number.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"
#include "core/short_string.h"

namespace kelvoran {
namespace {

constexpr int32_t kMinListLines = 4;

void readListLine(ProgramState& s, std::string& line) {
  s.listFile.readLine(line, String255::kCapacity);
}

// The lines up to and including the first non-empty one, and the line after it.
void skipHeadingLines(ProgramState& s, std::string& line) {
  do {
    readListLine(s, line);
  } while (line.empty() && !s.listFile.eof());
  readListLine(s, line);
}

std::string listedPath(std::string_view name) {
  std::string path(name);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// The file a name stands for, as the opening of a stream would find it.
std::string fileIdentity(const FileSystem& fs, const std::string& name) {
  return std::filesystem::path(fs.absolutePath(fs.resolveName(name))).lexically_normal().string();
}

bool isOwnJobFile(ProgramState& s, const std::string& path) {
  const std::string identity = fileIdentity(s.files, path);
  for (const std::string& own : {s.expName.str(), s.logName.str()})
    if (fileIdentity(s.files, own) == identity || s.files.sameFile(own, path)) return true;
  return false;
}

// Opens sourceFile on the listed fileName; false when it cannot be opened or must not be.
bool openListedSource(ProgramState& s) {
  const std::string path = listedPath(s.fileName);
  if (isOwnJobFile(s, path)) return false;
  s.jobFiles.sourceFile.bind(path);
  return s.jobFiles.sourceFile.tryOpenRead();
}

// The layout of the first listed source, the one name after the heading lines.
void detectFirstSourceLayout(ProgramState& s) {
  std::string line;
  skipHeadingLines(s, line);
  readListLine(s, line);
  s.fileName = line;
  s.job.isNumbered = false;
  s.job.isChapterVerse = false;
  s.job.isCounted = false;
  if (!s.fileName.empty() && openListedSource(s)) {
    if (!refuseUtf16Text(s, s.jobFiles.sourceFile, s.fileName)) detectListLayout(s);
    s.jobFiles.sourceFile.close();
  }
  s.listFile.close();
  s.listFile.openRead();
}

void writeLayoutLines(ProgramState& s) {
  TextFile& log = s.jobFiles.logFile;
  log.writeLine(s.msg(msg::kListFileLog1));
  log.write(s.msg(msg::kSourceLabel));
  log.write(s.msg(msg::kLayoutWord));
  log.writeLine(s.job.isNumbered ? "#1" : "#3");
  log.writeLine(s.msg(msg::kSourcesConverted));
}

// A listed source the job goes on without: its line in the job log, and on the command line a
// warning of the list, so that a run never says done over a source it passed over.
void passOverListedSource(ProgramState& s, std::string_view prefix, std::string_view reason) {
  TextFile& log = s.jobFiles.logFile;
  s.job.logHasEntries = true;
  log.write(prefix);
  log.write(s.fileName);
  log.writeLine(reason);
  countJobLogWarning(s, s.listName.str(), s.fileName.str() + std::string(reason));
}

void convertListedSource(ProgramState& s) {
  TextFile& log = s.jobFiles.logFile;
  if (!openListedSource(s))
    return passOverListedSource(s, s.msg(msg::kStatus), s.msg(msg::kCannotBeOpenedSkipped));
  // Known only once the EXP file is being written: the job goes on without this source.
  if (s.jobFiles.sourceFile.startsWithUtf16()) {
    s.jobFiles.sourceFile.close();
    return passOverListedSource(s, " ", texts::kIsUtf16Text);
  }
  clearStatusArea(s);
  writeMessage(s, msg::kStatus);
  writeNumber(s, s.job.listIndex);
  writeMessage(s, msg::kDoneConverting);
  s.job.warningSource = s.fileName.str();
  log.write(" ");
  writeDecimal(log, s.job.listIndex + 1);
  log.write(": ");
  log.writeLine(s.fileName);
  if (s.job.isChapterVerse)
    convertListFile3(s);
  else if (s.job.isNumbered)
    convertListFile1(s);
  warnAboutEarlyCtrlZ(s, s.fileName);
  ++s.job.listIndex;
  s.jobFiles.sourceFile.close();
}

// The marker and a blank, the listed abbreviation and a blank: the book part of every reference
// line.
void writeBookPart(ProgramState& s) {
  TextFile& exp = s.jobFiles.expFile;
  exp.write(kMarkerAndBlank);
  exp.write(s.bookAbbrev);
  exp.write(" ");
}

}  // namespace

void convertList(ProgramState& s) {
  s.listFile.bind(s.listName.str());
  if (!s.listFile.tryOpenRead()) {
    s.job.sourceOpenError = s.listFile.openError();
    return;
  }
  if (!checkListLength(s)) {
    s.listFile.close();
    return;
  }
  detectFirstSourceLayout(s);
  if (s.job.sourceRefused) {
    s.listFile.close();
    return;
  }
  if (!s.job.isChapterVerse && !s.job.isNumbered) {
    clearStatusArea(s);
    writeMessage(s, msg::kLayoutNotRecognised);
    writeLineEnd(s);
    waitForKey(s);
    s.listFile.close();
    return;
  }
  if (!createExpFile(s, s.listName.str(), s.jobFiles.expFile)) {
    s.listFile.close();
    return;
  }
  openListJobLogs(s);
  writeLayoutLines(s);
  s.job.listIndex = 0;
  s.job.expCreated = true;
  clearStatusArea(s);
  writeMessage(s, msg::kWorking);

  std::string line;
  skipHeadingLines(s, line);
  do {
    readListLine(s, line);
    s.fileName = line;
    readListLine(s, line);
    s.bookAbbrev = line;
    if (!s.fileName.empty()) convertListedSource(s);
  } while (!s.listFile.eof());
  s.listFile.close();
  s.jobFiles.expFile.closeSynced();
  endConversion(s, s.job.listIndex);
}

bool checkListLength(ProgramState& s) {
  int32_t count = 0;
  std::string line;
  do {
    readListLine(s, line);
    if (!line.empty()) ++count;
  } while (!s.listFile.eof());
  s.listFile.close();
  s.listFile.openRead();
  if (count >= kMinListLines) return true;
  showTwoLineNotice(s, msg::kListTooShort1, msg::kListTooShort2);
  return false;
}

void convertListFile1(ProgramState& s) {
  TextFile& exp = s.jobFiles.expFile;
  int32_t chapter = 1;
  int32_t previousVerse = 0;
  while (!s.jobFiles.sourceFile.eof()) {
    readNextTextLine(s);
    writeBookPart(s);
    cutFirstWord(s);
    // Every line is a verse line: a first word that is not a number gives verse 0.
    const int32_t verse = parseNumber(s.firstToken).value_or(0);
    if (verse < previousVerse) ++chapter;
    previousVerse = verse;
    writeDecimal(exp, chapter);
    exp.write(":");
    writeDecimal(exp, verse);
    exp.writeLineEnd();
    writeLongLine(s);
    if (s.longLine.lineOverflow)
      writeOverlongWarning(
          s, s.bookAbbrev.str() + " " + std::to_string(chapter) + ":" + std::to_string(verse));
    s.console.presentIfDue();
  }
}

void convertListFile3(ProgramState& s) {
  TextFile& exp = s.jobFiles.expFile;
  while (!s.jobFiles.sourceFile.eof()) {
    readNextTextLine(s);
    writeBookPart(s);
    // The first word is the reference as it stands, colon or not.
    cutFirstWord(s);
    exp.writeLine(s.firstToken);
    writeLongLine(s);
    if (s.longLine.lineOverflow)
      writeOverlongWarning(s, s.bookAbbrev.str() + " " + s.firstToken.str());
    s.console.presentIfDue();
  }
}

}  // namespace kelvoran
