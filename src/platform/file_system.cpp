// What every system's FileSystem shares: the case-blind index of a directory listing.
#include "platform/file_system.h"

namespace kelvoran {

void FileSystem::indexListing(const std::vector<DirEntry>& entries) {
  listingIndex_.clear();
  for (const DirEntry& entry : entries) indexName(entry.name);
  indexed_ = true;
}

void FileSystem::indexName(const std::string& name) const {
  // The first of several names that differ only in case wins, as in a directory read.
  listingIndex_.emplace(upperCased(name), name);
}

void FileSystem::indexOnFirstMiss() {
  dropListingIndex();
  indexOnMiss_ = true;
}

void FileSystem::dropListingIndex() {
  listingIndex_.clear();
  indexed_ = indexOnMiss_ = false;
}

bool FileSystem::firstTemporaryIn(const std::string& dir) {
  return sweptDirectories_.insert(dir.empty() ? currentDirectory() : absolutePath(dir)).second;
}

std::optional<std::string> FileSystem::lookUpListing(const std::string& name) const {
  if (!indexed_) return std::nullopt;
  const auto found = listingIndex_.find(upperCased(name));
  return found == listingIndex_.end() ? name : found->second;
}

}  // namespace kelvoran
