// FileFaults: the fault plan the tests set in front of a FileSystem. It counts the file
// operations, fails the n-th of them, tells a watch each one's number before it runs (so that a
// test can stop the process at any step of a job), and makes the file system behave as a
// write-protected folder or as one without hard links (CI runs as root, where a folder's
// permissions protect nothing and chmod cannot make a write fail).
#pragma once

#include <functional>
#include <utility>

#include "platform/fault_plan.h"
#include "platform/file_system.h"

namespace kelvoran::test {

class FileFaults : public FaultPlan {
 public:
  // files follows the plan while it lives.
  explicit FileFaults(FileSystem& files) : files_(files) { files_.followPlan(this); }
  ~FileFaults() override { files_.followPlan(nullptr); }
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  // The n-th counted operation from now on fails (1 = the next one); 0 turns it off.
  void failOperation(long n) { failAt_ = n > 0 ? operations_ + n : 0; }
  long operationCount() const { return operations_; }
  // watch is told the number of each counted operation (from 1 on) before it runs.
  void watchOperations(std::function<void(long)> watch) { watch_ = std::move(watch); }
  void setHardLinks(bool available) { hardLinks_ = available; }
  void refuseChanges(bool refuse) { refusesChanges_ = refuse; }

  bool fails(IoOp op) override;
  bool refusesChanges() const override { return refusesChanges_; }
  bool hardLinks() const override { return hardLinks_; }

 private:
  FileSystem& files_;
  std::function<void(long)> watch_;
  long failAt_ = 0;
  long operations_ = 0;
  bool hardLinks_ = true;
  bool refusesChanges_ = false;
};

}  // namespace kelvoran::test
