// The temporary file of a replacing output and its steps of sync. The file's bytes are written by
// the text stream; this file names, commits, discards and syncs them.
#include "platform/replacing_output.h"

#include <system_error>
#include <utility>

#include "platform/io_error.h"
#include "platform/temp_files.h"

namespace kelvoran {
namespace {
constexpr uint64_t kSyncStep = uint64_t{2} * 1024 * 1024;

}  // namespace

FileHandle ReplacingOutput::create(const std::string& dir, const std::string& shownName,
                                   int& error) {
  if (fs_.injectFault(IoOp::Open)) {
    error = FaultPlan::kInjectedError;
    return kNoFile;
  }
  if (fs_.changeRefusal() != 0) {
    error = fs_.changeRefusal();
    return kNoFile;
  }
  // A killed run cannot remove its files; they go when the next run makes one beside them.
  if (fs_.firstTemporaryIn(dir)) removeStaleTempFiles(dir);
  std::string name;
  const FileHandle file = createTempFile(dir, name, error);
  if (file == kNoFile) return kNoFile;
  name_ = std::move(name);
  shownName_ = shownName;
  target_.clear();
  return file;
}

void ReplacingOutput::retarget(const std::string& target, const std::string& shownName) {
  target_ = target;
  shownName_ = shownName;
}

void ReplacingOutput::forget() {
  shownName_.clear();
  target_.clear();
}

std::string ReplacingOutput::commit() {
  try {
    fs_.replaceFile(name_, target_);
  } catch (FatalIoError& error) {
    error.detail = shownName_;  // the user's file, never the temporary name
    throw;
  }
  name_.clear();
  std::string shown = std::move(shownName_);
  forget();
  return shown;
}

void ReplacingOutput::discard() noexcept {
  if (holds()) fs_.discardTemporary(name_);
  name_.clear();
}

std::string ReplacingOutput::handOver(ReplacingOutput& to) {
  to.name_ = std::move(name_);
  to.shownName_ = shownName_;
  to.target_ = target_;
  name_.clear();
  std::string shown = std::move(shownName_);
  forget();
  return shown;
}

std::string ReplacingOutput::setAside() {
  std::string waiting = fs_.setAside(name_, target_);
  name_.clear();
  return waiting;
}

void ReplacingOutput::restartSteps() {
  syncInSteps_ = false;
  stepStart_ = 0;
}

void ReplacingOutput::written(FileHandle file, uint64_t written, const std::string& reportName) {
  if (syncInSteps_ && written - stepStart_ >= kSyncStep) startStepSync(file, written, reportName);
}

void ReplacingOutput::startStepSync(FileHandle file, uint64_t written,
                                    const std::string& reportName) {
  if (stepSync_.joinable()) {
    if (!stepDone_.load(std::memory_order_acquire)) return;  // the last step is on its way still
    finishStepSync(reportName);
  }
  stepDone_.store(false, std::memory_order_relaxed);
  try {
    stepSync_ = std::thread([this, file] {
      stepError_ = syncFileData(file);
      stepDone_.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    return;  // no thread to be had: the final sync does all the work
  }
  stepStart_ = written;
}

void ReplacingOutput::waitForStepSync() noexcept {
  if (stepSync_.joinable()) stepSync_.join();
}

void ReplacingOutput::finishStepSync(const std::string& reportName) {
  if (!stepSync_.joinable()) return;
  waitForStepSync();
  // The failure of a step is the file's: the final sync may no longer see it.
  if (stepError_ != 0) throw FatalIoError{stepError_, reportName};
}

}  // namespace kelvoran
