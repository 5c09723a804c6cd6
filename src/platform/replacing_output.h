// ReplacingOutput: the part of an output stream that stands for a user's file before it is there.
// It makes a new file under a fresh hidden name (registered, so that a signal removes it), commits
// it onto the file it replaces in one step or discards it, hands it on or sets it aside as a
// backup in waiting; and while a large output is written it syncs it in steps on a thread of its
// own, so that the final sync finds little left. TextFile holds one and writes through it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "platform/file_handle.h"
#include "platform/file_system.h"

namespace kelvoran {

class ReplacingOutput {
 public:
  explicit ReplacingOutput(FileSystem& fs) : fs_(fs) {}
  ~ReplacingOutput() { waitForStepSync(); }
  ReplacingOutput(const ReplacingOutput&) = delete;
  ReplacingOutput& operator=(const ReplacingOutput&) = delete;

  // Creates a new file under a fresh hidden name in dir, reported as shownName, and returns
  // its handle; kNoFile with the system's error number in error when none can be made.
  FileHandle create(const std::string& dir, const std::string& shownName, int& error);
  // Whether a temporary file is held that is not committed, and its name.
  bool holds() const { return !name_.empty(); }
  const std::string& name() const { return name_; }
  // The user's file the temporary file stands for, and the file its commit replaces.
  const std::string& shownName() const { return shownName_; }
  const std::string& target() const { return target_; }
  void retarget(const std::string& target, const std::string& shownName);
  // Forgets the shown name and the target (the temporary file itself must be gone).
  void forget();

  // Moves the closed temporary file onto its target (FileSystem::replaceFile) and returns the
  // shown name the stream is then bound to. A failure is reported with the shown name.
  std::string commit();
  // Removes a temporary file that was not committed; never throws.
  void discard() noexcept;
  // Hands the temporary file on to `to`, which then holds it; returns the shown name.
  std::string handOver(ReplacingOutput& to);
  // Gives the closed, synced file the hidden name of a backup in waiting for its target
  // (FileSystem::setAside) and gives it up; returns that name.
  std::string setAside();

  // Sync in steps from now on, until restarted.
  void syncInSteps() { syncInSteps_ = true; }
  // A file opened anew: no steps, nothing synced yet.
  void restartSteps();
  // written bytes of file are written: starts the next step's sync when one is due. The failure
  // of the step before is thrown, reported as reportName.
  void written(FileHandle file, uint64_t written, const std::string& reportName);
  // The file was cut back to `bytes`: steps go on from there.
  void truncated(uint64_t bytes) { stepStart_ = bytes; }
  // Waits for the step's sync in the background, if any, and throws its failure, reported as
  // reportName.
  void finishStepSync(const std::string& reportName);
  // The same wait, reporting nothing: for a discard, which must not throw.
  void waitForStepSync() noexcept;

 private:
  void startStepSync(FileHandle file, uint64_t written, const std::string& reportName);

  FileSystem& fs_;
  std::string name_;       // the temporary file, while it is held
  std::string shownName_;  // the user's file a temporary file stands for
  std::string target_;     // the file the commit replaces
  bool syncInSteps_ = false;
  uint64_t stepStart_ = 0;  // the bytes that a step's sync has been started for
  // The step's sync runs on a thread of its own, which sets stepError_ and then stepDone_;
  // it is joined before the next step, and before the file is closed.
  std::thread stepSync_;
  std::atomic<bool> stepDone_ = false;
  int stepError_ = 0;
};

}  // namespace kelvoran
