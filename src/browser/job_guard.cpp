// The guarded run of a job and the notices of its failure. The streams are discarded by an
// object on the way out, so a failure of any kind (a test's exhausted key script too) leaves no
// temporary file and no open stream into the next job.
#include "browser/job_guard.h"

#include "core/program_state.h"
#include "core/program_texts.h"
#include "core/screen.h"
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

void showJobFailure(ProgramState& s, const FatalIoError& error) {
  clearStatusArea(s);
  writeRow(s, texts::runtimeErrorRow(error));
  writeText(s, texts::kUnfinishedFilesStand);
  waitForKey(s);
}

void showCannotOpen(ProgramState& s, std::string_view name, int code) {
  clearStatusArea(s);
  writeName(s, texts::cannotOpenText(name, code));
  waitForKey(s);
}

}  // namespace kelvoran
