// The check pass: the EXP file (or a conversion's new text that waits for it) read line by line,
// its text lines repaired and written under a fresh temporary name beside it, which then takes
// the EXP file's name while the old text becomes the SAV backup (check_commit); the counts go to
// the job log. Usual lines that need no repair go over from buffer to buffer. The repairs are
// the repair rules'; the logs are opened and closed by the job.
#include "check/exp_check.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "check/check_commit.h"
#include "check/repair_rules.h"
#include "convert/job_files.h"
#include "convert/long_line.h"
#include "core/marker.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"

namespace kelvoran {
namespace {

constexpr int32_t kAppliedEntries = 641;
constexpr int32_t kProgressStep = 50;

// Writes the line as the long line holds it. The rest of an over-long line is carried from the
// EXP file unchanged (and unrepaired), and reported.
void writeLine(ProgramState& s, bool restFollows) {
  if (!restFollows) {
    writeLongLine(s);
    return;
  }
  TextFile& in = s.jobFiles.sourceFile;
  TextFile& out = s.jobFiles.expFile;
  for (int i = 1; i <= s.longLine.segmentCount; ++i) out.write(s.longLine.segments[i]);
  while (!in.eoln()) {
    const std::string_view text = in.available();
    const size_t run = std::min(text.find_first_of("\r\x1a"), text.size());
    out.write(text.substr(0, run));
    in.consume(run);
  }
  in.skipLine();
  out.writeLineEnd();
  ++s.job.warnCount;
  writeOverlongWarning(s, s.currentRef, true);
}

// A reference line: counted, with the progress notice now and then, and kept as currentRef.
void takeReference(ProgramState& s, int32_t& refCount, std::string_view line) {
  if (++refCount % kProgressStep == 0) {
    clearStatusArea(s);
    writeMessage(s, msg::kCheckingReferences);
    writeNumber(s, refCount);
  }
  s.currentRef = line;
}

// A text line, repaired and written; `usual` is what peekCheckLine gives for it. The usual line
// that the rules leave alone goes from the EXP file's buffer to the new file as it stands.
void checkTextLine(ProgramState& s, const SubstitutionIndex& index, std::string_view usual) {
  if (usual.empty()) {
    const bool restFollows = readCheckLineHead(s);
    repairLine(s, index);
    writeLine(s, restFollows);
    return;
  }
  SegmentScan scan = scanUsualLine(index, usual);
  if (scan.found == 0) {
    s.jobFiles.expFile.writeLine(usual);
    passCheckLine(s, usual);
    return;
  }
  readPeekedCheckLine(s, usual);
  repairScannedLine(s, index, scan);
  writeLongLine(s);
}

void checkLines(ProgramState& s, const SubstitutionIndex& index) {
  int32_t refCount = 0;
  do {
    // The usual reference line goes from the EXP file's buffer to the new file as it stands,
    // without the long line. The line behind a reference line is a text line, whatever it holds.
    const std::string_view usual = peekCheckLine(s);
    if (isMarkerLine(usual)) {
      takeReference(s, refCount, usual);
      s.jobFiles.expFile.writeLine(usual);
      passCheckLine(s, usual);
      checkTextLine(s, index, peekCheckLine(s));
    } else if (!usual.empty()) {
      checkTextLine(s, index, usual);
    } else {
      const bool restFollows = readCheckLineHead(s);
      if (isMarkerLine(s.longLine.current())) {
        takeReference(s, refCount, s.longLine.current());
        writeLine(s, restFollows);
        checkTextLine(s, index, peekCheckLine(s));
      } else {
        repairLine(s, index);
        writeLine(s, restFollows);
      }
    }
    s.console.presentIfDue();
  } while (!s.jobFiles.sourceFile.eof());
}

// What stood in the warning and change logs before the pass, to go back to.
class WorkingLogsMark {
 public:
  explicit WorkingLogsMark(const ProgramState& s)
      : warnings_(s.jobFiles.lowFile.size()),
        changes_(s.jobFiles.lohFile.size()),
        hadEntries_(s.job.logHasEntries) {}
  void restore(ProgramState& s) const {
    s.jobFiles.lowFile.truncate(warnings_);
    s.jobFiles.lohFile.truncate(changes_);
    s.job.logHasEntries = hadEntries_;
  }

 private:
  uint64_t warnings_, changes_;
  bool hadEntries_;
};

void writeCount(TextFile& log, std::string_view message, int32_t count) {
  log.write(" ");
  log.write(message);
  log.writeLine(std::to_string(count));
}

}  // namespace

bool runExpCheck(ProgramState& s) {
  JobFiles& job = s.jobFiles;
  job.logFile.writeLineEnd();
  job.logFile.writeLine(s.msg(msg::kCheckHeading));
  s.job.warnCount = 0;
  s.job.changeCount = 0;
  s.job.substCount = kAppliedEntries;
  const SubstitutionIndex index(s.substitutions, s.job.substCount, s.messages);

  // A conversion's new text is read where it waits; an EXP file where its name leads.
  const bool held = job.sourceFile.holdsOutput();
  job.sourceFile.close();
  job.expFile.close();
  if (!held) job.sourceFile.bind(s.expName.str());
  job.sourceFile.openRead();
  const std::string expPath = held ? s.expName.str() : job.sourceFile.path();
  // Beside the file the EXP name leads to, so that the final rename stays in one directory.
  job.expFile.createReplacing(expPath);
  job.expFile.syncInSteps();
  const WorkingLogsMark mark(s);
  checkLines(s, index);
  // The text rules end the text at a Ctrl-Z: a checked file would lose what stands behind one,
  // so such a file is left as it is, and the pass's entries, which speak of changes never made,
  // go again.
  if (const int64_t line = job.sourceFile.earlyCtrlZLine()) {
    job.sourceFile.close();
    job.expFile.discard();
    mark.restore(s);
    const std::string notice = texts::notCheckedAtCtrlZText(line);
    job.logFile.writeLine(notice);
    clearStatusArea(s);
    writeText(s, notice);
    waitForKey(s);
    return false;
  }
  job.sourceFile.close();
  // Everything is written before any name changes: a full disk fails here, with nothing changed.
  job.expFile.closeSynced();
  const std::string savName = derivedName(s.files, expPath, "SAV");
  commitCheckedText(s, savName);
  job.sourceFile.bind(savName);

  job.logFile.write(s.msg(msg::kBackupLabel));
  job.logFile.writeLine(savName);
  writeCount(job.logFile, s.msg(msg::kWarningsTitle), s.job.warnCount);
  writeCount(job.logFile, s.msg(msg::kChangesTitle), s.job.changeCount);
  if (s.job.warnCount == 0) job.lowFile.writeLine(s.msg(msg::kNothingToReport));
  if (s.job.changeCount == 0) job.lohFile.writeLine(s.msg(msg::kNothingToReport));
  return true;
}

}  // namespace kelvoran
