// The guarded run of a job and the notices of its failure. The streams are discarded by an
// object on the way out, so a failure of any kind (a test's exhausted key script too) leaves no
// temporary file and no open stream into the next job.
#include "browser/job_guard.h"

#include <algorithm>

#include "convert/job_files.h"
#include "convert/job_kind.h"
#include "core/message_ids.h"
#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"
#include "platform/path_names.h"
#include "platform/screen_buffer.h"

namespace kelvoran {
namespace {

class JobStreamsScope {
 public:
  explicit JobStreamsScope(ProgramState& s) : s_(s) {}
  ~JobStreamsScope() {
    s_.jobFiles.discardAll();
    s_.listFile.discard();
    s_.dataFile.discard();
    s_.verseTable.discard();
  }
  JobStreamsScope(const JobStreamsScope&) = delete;
  JobStreamsScope& operator=(const JobStreamsScope&) = delete;

 private:
  ProgramState& s_;
};

// A row of the StatusArea that holds at most its width; the next output starts on the next row.
void writeRow(ProgramState& s, std::string_view bytes) {
  ScreenBuffer& screen = s.console.screen();
  const int width = kStatusArea.right - kStatusArea.left + 1;
  screen.writeName(bytes, static_cast<size_t>(width));
  if (screen.cursorCol() != 1) writeLineEnd(s);
}

// The backup's name when the job made it, else empty.
std::string backupName(const ProgramState& s) {
  return s.job.backupKept ? namePart(derivedName(s.files, s.expName.str(), "SAV")) : std::string();
}

}  // namespace

std::optional<FatalIoError> runGuardedJob(ProgramState& s,
                                          const std::function<void(ProgramState&)>& job) {
  JobStreamsScope streams(s);
  try {
    job(s);
  } catch (const FatalIoError& error) {
    return error;
  }
  return std::nullopt;
}

std::optional<FatalIoError> runNewJob(ProgramState& s,
                                      const std::function<void(ProgramState&)>& job) {
  s.job = JobState{};
  return runGuardedJob(s, job);
}

void showJobFailure(ProgramState& s, const FatalIoError& error) {
  clearStatusArea(s);
  writeRow(s, texts::runtimeErrorRow(error));
  if (s.job.expReplaced) {
    // Cut so that message 3 still fits behind it on the row, short of its last cell, where the
    // cursor would wrap.
    const size_t width = kStatusArea.right - kStatusArea.left;
    const size_t room = width - std::min(width, s.msg(msg::kPressAnyKey).size());
    s.console.screen().writeName(
        texts::replacedBeforeFailureRow(namePart(s.expName.str()), backupName(s)), room);
  } else {
    writeText(s, texts::kUnfinishedFilesStand);
  }
  waitForKey(s);
}

std::string jobFailureLine(const ProgramState& s, const FatalIoError& error) {
  if (!s.job.expReplaced) return texts::runtimeErrorRow(error);
  return texts::replacedBeforeFailureText(jobKindOf(s.fileName) == JobKind::Exp, s.job.expChecked,
                                          namePart(s.expName.str()), backupName(s)) +
         std::string(texts::kLogNotWritten) + texts::runtimeErrorRow(error);
}

void showCannotOpen(ProgramState& s, std::string_view name, int code) {
  clearStatusArea(s);
  writeName(s, texts::cannotOpenText(name, code));
  waitForKey(s);
}

}  // namespace kelvoran
