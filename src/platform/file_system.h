// FileSystem: the current directory, drives, directory listing, case-blind name lookup, delete,
// rename and the replacement of a file by its new version, mapped onto the system
// (platform/posix/ or platform/win32/). DOS names have one case and one point; the systems'
// names keep neither rule, and this is the one place that bridges the two. Names are UTF-8
// inside the program. A fault plan (fault_plan.h) may fail its operations or refuse every new
// name as a write-protected folder does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/fault_plan.h"

namespace kelvoran {

struct DirEntry {
  std::string name;
  bool isDirectory = false;
  bool isRegular = false;
  bool isHidden = false;  // a name beginning with "." on POSIX, the hidden attribute on Windows
};

class FileSystem {
 public:
  // From now on every counted operation asks plan first; null follows none. The plan must
  // outlive its use here.
  void followPlan(FaultPlan* plan) { plan_ = plan; }
  // Before a counted operation: true when the plan fails it (with FaultPlan::kInjectedError).
  bool injectFault(IoOp op) { return plan_ != nullptr && plan_->fails(op); }
  // The error number of a refused change, 0 when changes are allowed.
  int changeRefusal() const;

  std::string currentDirectory() const;
  // Whether the current directory has been removed (by another program) since it was entered.
  bool currentDirectoryRemoved() const;
  bool changeDirectory(const std::string& path);
  std::optional<std::string> homeDirectory() const;
  // Where the drive change goes for the key typed: on POSIX "/" the root and "~" the home
  // directory; on Windows also a drive letter in either case, to that drive's current
  // directory. Nothing for a key that names no drive, or a drive that is not ready.
  std::optional<std::string> driveDirectory(uint8_t key) const;

  // The entries of the current directory, "." left out, ".." left out in the root. False when the
  // directory cannot be read (entries then holds nothing).
  bool listDirectory(std::vector<DirEntry>& entries) const;

  // The name under which path exists: path itself when it exists as given, else an entry of its
  // directory whose name equals the last component without regard to ASCII case; path when
  // none does.
  std::string resolveName(const std::string& path) const;
  // While a scan or a job holds the listing of the current directory, bare names are looked up
  // in this case-blind index of it instead of one directory read per name that is not there as
  // given (ListingIndexScope below).
  void indexListing(const std::vector<DirEntry>& entries);
  // For a job: the first bare name that is not there as given has the names of the current
  // directory read once into the index, which then answers the job's later lookups. Where the
  // system looks names up without regard to case itself (Windows), nothing is read.
  void indexOnFirstMiss();
  void dropListingIndex();
  bool exists(const std::string& path) const;
  bool isRegularFile(const std::string& path) const;
  // Whether path (followed through symbolic links) is neither a regular file nor a directory:
  // a FIFO, a device, a socket, which a job never reads.
  bool isSpecialFile(const std::string& path) const;
  // Whether both names exist and lead to one file (through a symbolic or a hard link, or as the
  // same name in another case or spelling).
  bool sameFile(const std::string& a, const std::string& b) const;
  std::string absolutePath(const std::string& path) const;

  // Both throw FatalIoError on failure.
  void remove(const std::string& path);
  void rename(const std::string& from, const std::string& to);

  // The file that a new version of path replaces: path itself, or for a symbolic link the file
  // it leads to, followed link by link (a link that leads nowhere gives the name it leads to).
  std::string replacementTarget(const std::string& path) const;
  // Why the file target may not be replaced by a new version, as an error number: a directory or
  // another kind of file (EISDIR; on Windows ERROR_ACCESS_DENIED), a file without write
  // permission or with the read-only attribute (EACCES, ERROR_ACCESS_DENIED: the user protected
  // it, even where the process could write it); 0 when it may, or does not exist.
  int replaceRefusal(const std::string& target) const;
  // Moves the finished file `from` onto target in one step: target names its earlier file or
  // this one at every moment. The new file first takes the earlier one's permission bits (and its
  // owner, where the process may set it); a file that did not exist gets the usual bits of a new
  // file. Throws FatalIoError naming target on failure; from then still exists.
  void replaceFile(const std::string& from, const std::string& target);
  // Removes a temporary file on the way out of a failure: never a counted operation, and a
  // failure is ignored (the file then stays registered and goes when the program ends).
  void discardTemporary(const std::string& path) noexcept;
  // Makes a second name of the file `from` (a hard link) beside backupTarget, hidden, as the
  // backup in waiting for it (temp_names.h); returns that name, or "" with nothing made where
  // the file system keeps no hard links. The name is not registered: a signal leaves it for the
  // next run, which removes it while `from` still names the file and else gives it the backup's
  // name. Other failures throw.
  std::string linkAside(const std::string& from, const std::string& backupTarget);
  // Gives a finished temporary copy the hidden name of a backup in waiting for backupTarget, in
  // its directory, and forgets it as a temporary file (the next run never removes it); returns
  // the new name. Throws FatalIoError naming backupTarget.
  std::string setAside(const std::string& temporary, const std::string& backupTarget);
  // True the first time it is asked for a directory ("" for the current one): when the stale
  // temporary files there are to be removed, once a run.
  bool firstTemporaryIn(const std::string& dir);

 private:
  // With a listing index held, the name as the listing has it (name itself when it is not
  // listed); nothing without an index.
  std::optional<std::string> lookUpListing(const std::string& name) const;
  // Reads the names of the current directory into the index; false when it cannot be read.
  // Only where the system's own lookup minds case (POSIX).
  bool indexCurrentDirectory() const;
  void indexName(const std::string& name) const;

  bool refusesChanges() const { return plan_ != nullptr && plan_->refusesChanges(); }
  bool hardLinks() const { return plan_ == nullptr || plan_->hardLinks(); }

  FaultPlan* plan_ = nullptr;
  // The index is made on the first miss of a const lookup, so these may change there.
  mutable bool indexOnMiss_ = false;
  mutable bool indexed_ = false;
  mutable std::unordered_map<std::string, std::string> listingIndex_;  // upper-cased -> name
  std::unordered_set<std::string> sweptDirectories_;                   // absolute paths
};

// Holds a listing index for the lookups of a scan (the listing it has read) or of a job (the
// current directory, read at the first name not there as given: the names the job makes then
// exist as given, so only a case variant that another program makes meanwhile goes unseen). It
// must not outlive the listing it holds.
class ListingIndexScope {
 public:
  ListingIndexScope(FileSystem& fs, const std::vector<DirEntry>& entries) : fs_(fs) {
    fs_.indexListing(entries);
  }
  explicit ListingIndexScope(FileSystem& fs) : fs_(fs) { fs_.indexOnFirstMiss(); }
  ~ListingIndexScope() { fs_.dropListingIndex(); }
  ListingIndexScope(const ListingIndexScope&) = delete;
  ListingIndexScope& operator=(const ListingIndexScope&) = delete;

 private:
  FileSystem& fs_;
};

}  // namespace kelvoran
