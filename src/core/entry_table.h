// The entry table: the directories and source files of the current directory as the file grid
// shows them, each with its DOS attribute byte and whether an EXP file stands beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvoran {

struct Entry {
  std::string name;  // the name as the file system holds it (or the drive mark's target path)
  uint8_t attr = 0;
  bool hasExp = false;
};

struct EntryTable {
  static constexpr uint8_t kReadOnly = 0x01;
  static constexpr uint8_t kHidden = 0x02;
  static constexpr uint8_t kDirectory = 0x10;
  static constexpr uint8_t kArchive = 0x20;
  static constexpr uint8_t kDriveMark = 0x08;

  std::vector<Entry> items;  // entry i is items[i - 1]

  // Entry index to fill in: the table grows to hold it.
  Entry& slot(int index) {
    if (index > static_cast<int>(items.size())) items.resize(index);
    return items[index - 1];
  }
  // An entry already in the table; one outside it is a fault of the caller and throws.
  const Entry& entry(int index) const { return items.at(index - 1); }
};

}  // namespace kelvoran
