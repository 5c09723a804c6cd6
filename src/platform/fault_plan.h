// FaultPlan: what a FileSystem asks before its counted file operations, for those who must see
// the program meet a failed operation, a write-protected folder or a file system without hard
// links where the real disk offers none of them (a full disk, a folder whose permissions protect
// nothing from root). A FileSystem follows no plan unless one is given: then it asks nothing.
#pragma once

namespace kelvoran {

enum class IoOp { Open, Read, Write, Close, Delete, Rename, Link };

class FaultPlan {
 public:
  // The system error number an operation that the plan fails reports.
  static constexpr int kInjectedError = 5;

  FaultPlan() = default;
  virtual ~FaultPlan() = default;
  FaultPlan(const FaultPlan&) = delete;
  FaultPlan& operator=(const FaultPlan&) = delete;

  // Asked once before each counted operation: whether this one fails.
  virtual bool fails(IoOp op) = 0;
  // Whether the file system behaves as a write-protected folder: no file may be created, renamed
  // or removed, while an existing file may still be written.
  virtual bool refusesChanges() const = 0;
  // Whether linkAside may make hard links.
  virtual bool hardLinks() const = 0;
};

}  // namespace kelvoran
