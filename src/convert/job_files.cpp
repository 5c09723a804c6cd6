// Job file names, the log headers and the merge of the warning and change logs.
#include "convert/job_files.h"

#include <string>
#include <tuple>
#include <vector>

#include "convert/job_kind.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"
#include "platform/ascii_case.h"
#include "platform/clock.h"
#include "platform/path_names.h"

namespace kelvoran {
namespace {

// Carries a job's files from opening the source to the finished log. prepareJobFiles opens the
// source and derives and binds the output names, which createExpFile and the log openers then rely
// on. While the job runs, warnings and changes collect in two working logs beside the job log, and
// closeJobLogs joins the three at the end. Outcomes travel through flags and error codes in s.job,
// reset at the start of each attempt, so a caller reads them after the call.
const std::string kSeparator(77, '-');

bool hasLowerCase(std::string_view text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

// One lower-case letter in the name's own extension is enough to lower the whole new one:
// "GEN.Txt" turns "EXP" into "exp", while "GEN.TXT" and a name without a point leave it as given.
std::string casedExtension(std::string_view name, std::string_view extension) {
  const size_t point = name.rfind('.');
  std::string result(extension);
  if (point != std::string_view::npos && hasLowerCase(name.substr(point + 1)))
    for (char& c : result)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return result;
}

std::string twoDigits(int value) {
  std::string text = value < 10 ? "0" : "";
  text += std::to_string(value);
  return text;
}

void writeLogHeaders(ProgramState& s, std::string_view sourceName) {
  JobFiles& job = s.jobFiles;
  job.logFile.createReplacing(s.logName.str());
  // A log of many entries is as large as its text, or larger.
  job.logFile.syncInSteps();
  job.lowFile.createFresh("", s.logName.str());
  job.lohFile.createFresh("", s.logName.str());
  job.logFile.write(s.msg(msg::kLogNameLabel));
  job.logFile.writeLine(s.logName);
  job.logFile.write(s.msg(msg::kSourceLabel));
  job.logFile.writeLine(sourceName);
  job.logFile.write(s.msg(msg::kExpNameLabel));
  job.logFile.writeLine(s.expName);
  const std::string dir = s.files.currentDirectory();
  job.logFile.write(s.msg(msg::kDirectoryLabel));
  job.logFile.writeLine(withSeparator(dir));
  const DateTime t = s.clock.now();
  job.logFile.write(s.msg(msg::kDateLabel));
  job.logFile.writeLine(std::to_string(t.day) + "." + std::to_string(t.month) + "." +
                        std::to_string(t.year) + ", " + std::to_string(t.hour) + ":" +
                        twoDigits(t.minute));
  // Each working log starts with its own separator and title, so that it forms a complete section
  // once appended, even when the job wrote no entry to it.
  for (TextFile* log : {&job.lowFile, &job.lohFile}) {
    log->writeLineEnd();
    log->writeLine(kSeparator);
  }
  job.lowFile.writeLine(s.msg(msg::kWarningsTitle));
  job.lohFile.writeLine(s.msg(msg::kChangesTitle));
}

// Copies a working log to the end of the job log. It holds only the lines the job wrote, each
// ending in a carriage return and a line feed, so its bytes go over in bulk as its lines would
// one by one, entries however long whole; and nothing behind a character that a text reader
// would take for the end of the text is lost.
void appendLog(ProgramState& s, TextFile& log) {
  // Closed for writing before it is reopened for reading, and discarded only after its bytes have
  // gone into the job log.
  log.close();
  log.openReadAsWritten();
  log.copyRest(s.jobFiles.logFile);
  log.discard();
}

// The user has seen the reason by the time this returns. sourceOpenError stays 0 in this case, so
// sourceRefused is what tells the caller why filesReady is false.
void refuseSpecialFile(ProgramState& s, std::string_view name) {
  clearStatusArea(s);
  writeText(s, " ");
  writeName(s, name);
  writeText(s, texts::kNotRegularFile);
  writeLineEnd(s);
  waitForKey(s);
  s.job.sourceRefused = true;
}

// The question before an EXP file that another source may have made is replaced.
bool replaceAllowed(ProgramState& s, std::string_view source) {
  const std::optional<std::string> other = otherSourceOfExp(s, source);
  // An existing EXP file with no other candidate source is replaced without a question.
  if (!other) return true;
  clearStatusArea(s);
  writeText(s, " ");
  writeName(s, s.expName);
  writeText(s, texts::kMayHaveBeenMadeFrom);
  writeName(s, *other);
  writeText(s, texts::kReplaceQuestion);
  return isYes(readYesNo(s));
}

}  // namespace

// The point stays in the stem: "a.b.txt" gives "a.b.", ready for an extension. Without a point the
// stem is empty, and derivedName then passes on the extension alone. The view points into name and
// must not outlive it.
std::string_view nameStem(std::string_view name) {
  const size_t point = name.rfind('.');
  return point == std::string_view::npos ? std::string_view() : name.substr(0, point + 1);
}

std::string derivedName(const FileSystem& fs, std::string_view name, std::string_view extension) {
  return fs.resolveName(std::string(nameStem(name)) + casedExtension(name, extension));
}

// Leaves the file open either way; closing it after a refusal is up to the caller.
bool refuseUtf16Text(ProgramState& s, TextFile& file, std::string_view name) {
  if (!file.startsWithUtf16()) return false;
  clearStatusArea(s);
  writeText(s, " ");
  writeName(s, name);
  writeText(s, texts::kIsUtf16Text);
  writeLineEnd(s);
  waitForKey(s);
  s.job.sourceRefused = true;
  return true;
}

// Ends in one of three ways: filesReady, sourceRefused with the notice already shown, or the open
// error in sourceOpenError. The names are derived only once the source is accepted, so a failed
// call leaves expName and logName as they were.
void prepareJobFiles(ProgramState& s, LineFeeds feeds) {
  JobFiles& job = s.jobFiles;
  s.job.filesReady = false;
  s.job.sourceRefused = false;
  job.sourceFile.bind(s.fileName.str());
  s.job.sourceOpenError = 0;
  if (!job.sourceFile.tryOpenRead(feeds)) {
    if (s.files.isSpecialFile(s.files.resolveName(s.fileName.str()))) {
      refuseSpecialFile(s, s.fileName);
      return;
    }
    s.job.sourceOpenError = job.sourceFile.openError();
    return;
  }
  if (refuseUtf16Text(s, job.sourceFile, s.fileName)) {
    job.sourceFile.close();
    return;
  }
  s.job.warningSource = s.fileName.str();
  s.expName = derivedName(s.files, s.fileName, "EXP");
  job.expFile.bind(s.expName.str());
  s.logName = derivedName(s.files, s.fileName, "LOG");
  job.logFile.bind(s.logName.str());
  s.job.filesReady = true;
}

// A source "GEN.EXP" derives its own name as the EXP name, and creating that output would replace
// the text still to be read. The log is compared by its bound path, so logFile must be bound
// first.
bool outputsReachSource(ProgramState& s, const std::string& source, bool withExp) {
  const JobFiles& job = s.jobFiles;
  if (withExp && s.files.sameFile(s.expName.str(), source)) return true;
  return s.files.sameFile(job.logFile.path(), source);
}

bool createExpFile(ProgramState& s, const std::string& source, TextFile& output) {
  JobFiles& job = s.jobFiles;
  s.job.expCreateError = 0;
  // The question comes second, so the user is not asked about an output that is refused anyway.
  // Either refusal leaves expCreateError at 0, unlike a failed creation, and every return of false
  // closes the source.
  if (outputsReachSource(s, source) || !replaceAllowed(s, source)) {
    job.sourceFile.close();
    return false;
  }
  if (!output.tryCreateReplacing(s.expName.str())) {
    s.job.expCreateError = output.openError();
    job.sourceFile.close();
    return false;
  }
  // The commit's sync then finds little left to write.
  output.syncInSteps();
  return true;
}

void openJobLogs(ProgramState& s) {
  writeLogHeaders(s, s.fileName);
}

void openListJobLogs(ProgramState& s) {
  writeLogHeaders(s, s.listName);
}

// Appending in this order puts the warnings before the changes. The working logs are discarded on
// the way, so this runs once per opened set of logs, after the last entry.
void closeJobLogs(ProgramState& s) {
  JobFiles& job = s.jobFiles;
  appendLog(s, job.lowFile);
  appendLog(s, job.lohFile);
  job.logFile.writeLineEnd();
  job.logFile.writeLine(kSeparator);
  job.logFile.writeLine(s.msg(msg::kEndOfJobLog));
  job.logFile.commit();
}

void showLogNotice(ProgramState& s) {
  showNameNotice(s, msg::kJobLogDetails, s.logName);
}

void warnAboutEarlyCtrlZ(ProgramState& s, std::string_view name) {
  const int64_t line = s.jobFiles.sourceFile.earlyCtrlZLine();
  if (line == 0) return;
  writeJobWarning(s, texts::sourceEndsAtCtrlZText(line, name));
}

// counted is false for a line that continues a warning: it is still written and echoed, but
// jobWarnings does not rise. The logs must be open.
void writeJobWarning(ProgramState& s, std::string_view line, bool counted) {
  s.jobFiles.lowFile.writeLine(line);
  s.job.logHasEntries = true;
  if (counted) ++s.job.jobWarnings;
  if (s.echoWarning) s.echoWarning(s.job.warningSource, line);
}

// Counts and echoes only: the line goes to no log here and logHasEntries is untouched.
void countJobLogWarning(ProgramState& s, std::string_view source, std::string_view line) {
  ++s.job.jobWarnings;
  if (s.echoWarning) s.echoWarning(source, line);
}

void writeOverlongWarning(ProgramState& s, std::string_view reference, bool byCheckPass) {
  std::string line(s.msg(msg::kOverlongLine));
  line += reference;
  line += s.msg(msg::kOverlongLineEnd);
  // For the check pass both lines go straight to the warning log, without count or echo. Otherwise
  // both are echoed, and the pair counts as one warning.
  if (byCheckPass) {
    s.jobFiles.lowFile.writeLine(line);
    s.jobFiles.lowFile.writeLine(s.msg(msg::kOverlongLineAdvice));
    s.job.logHasEntries = true;
    return;
  }
  writeJobWarning(s, line);
  writeJobWarning(s, s.msg(msg::kOverlongLineAdvice), false);
}

std::optional<std::string> otherSourceOfExp(ProgramState& s, std::string_view source) {
  std::optional<std::string> found;
  if (!s.files.exists(s.expName.str())) return found;
  std::vector<DirEntry> entries;
  // A directory that cannot be listed gives the same answer as one without another source.
  if (!s.files.listDirectory(entries)) return found;
  const std::string stem = upperCased(nameStem(source));
  std::string foundKey;
  for (const DirEntry& entry : entries) {
    // A candidate is a regular file of a conversion kind whose stem equals the source's without
    // regard to case, and which is not the source itself under this or another name.
    const std::optional<JobKind> kind = jobKindOf(entry.name);
    if (!entry.isRegular || !kind || !isConversion(*kind) ||
        upperCased(nameStem(entry.name)) != stem || entry.name == source ||
        s.files.sameFile(entry.name, std::string(source)))
      continue;
    // Name order: the upper-cased bytes, names alike in them by their own bytes.
    std::string key = upperCased(entry.name);
    // Keeps the smallest name, so the answer does not depend on the listing order: "GEN.a" and
    // "gen.a" share the key "GEN.A", and "GEN.a" wins by its own bytes.
    if (found && std::tie(key, entry.name) >= std::tie(foundKey, *found)) continue;
    foundKey = std::move(key);
    found = entry.name;
  }
  return found;
}

}  // namespace kelvoran
